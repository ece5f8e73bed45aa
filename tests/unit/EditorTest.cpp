/*
 * Checks the editor without the real pointer: it finds controls by their place in the window, sets
 * them with the notification a mouse would cause, and compares what the processor's listener hears
 * with what the controls show. Changes run both ways, from control to parameter and from parameter
 * to control. Some reports are queued, so tests empty the message queue before they look at what
 * was sent.
 */
#include "editor/MivaneAudioProcessorEditor.h"
#include "editor/ParameterLink.h"
#include "tests/support/Eventually.h"
#include "tests/support/Parameters.h"

#include <gtest/gtest.h>

namespace juce
{
// What effEditIdle calls. The public ways to run the message loop never return.
bool dispatchNextMessageOnSystemQueue(bool returnIfNoPendingMessages);
} // namespace juce

using namespace mivane;
using namespace parameters;

namespace
{

void dispatchMessages()
{
    // The call returns false once nothing is pending, so this ends with an empty queue.
    while (juce::dispatchNextMessageOnSystemQueue(true))
    {
    }
}

using Sent = std::vector<std::pair<int, float>>;

struct Editor : testing::Test, juce::AudioProcessorListener
{
    Editor() { processor.addListener(this); }

    void audioProcessorParameterChanged(juce::AudioProcessor*, int index, float value) override
    {
        sent.emplace_back(index, value);
    }

    void audioProcessorChanged(juce::AudioProcessor*, const ChangeDetails&) override {}

    /** The control that a user finds at this point of the window. */
    juce::Component* controlAt(juce::Point<int> point)
    {
        auto* const found = window.getComponentAt(point);
        // The text of a knob or selector is a Label inside it, and the search returns the
        // innermost component.
        return dynamic_cast<juce::Label*>(found) != nullptr ? found->getParentComponent() : found;
    }

    double positionAt(juce::Point<int> point)
    {
        if (auto* knob = dynamic_cast<juce::Slider*>(controlAt(point)))
            return knob->getValue();

        return dynamic_cast<juce::ComboBox&>(*controlAt(point)).getSelectedItemIndex();
    }

    /** With the notification that the mouse would cause. */
    void setAt(juce::Point<int> point, double position)
    {
        // A knob reports at once here, but a ComboBox queues its report by default, so callers
        // dispatch messages before they expect it.
        if (auto* knob = dynamic_cast<juce::Slider*>(controlAt(point)))
            knob->setValue(position, juce::sendNotificationSync);
        else
            dynamic_cast<juce::ComboBox&>(*controlAt(point)).setSelectedItemIndex(static_cast<int>(position));
    }

    void refresh()
    {
        // Fires the timers by hand, so that a test decides when the controls are brought up to
        // date.
        window.timerCallback();

        for (auto* child : window.getChildren())
            if (auto* panel = dynamic_cast<mivaneEdit*>(child))
                panel->timerCallback();
    }

    // The order matters: JUCE must be running before the processor and the editor exist, and the
    // editor must be destroyed before the processor it belongs to.
    const juce::ScopedJuceInitialiser_GUI framework;
    MivaneAudioProcessor processor;
    const std::unique_ptr<juce::AudioProcessorEditor> editor{processor.createEditor()};
    mivaneMainWindow& window = dynamic_cast<mivaneMainWindow&>(*editor->getChildComponent(0));
    Sent sent;
};

struct Control
{
    juce::Point<int> point;
    int index;
    double position;
    float value;
};

std::vector<Control> allControls()
{
    // The positions differ from the defaults, so that going there is a change. Detune -12 is 0.5 -
    // 12 / 48 = 0.25, and 150 cents is 0.5 + 150 / 200 = 1.25, beyond the usual 0 to 1.
    std::vector<Control> controls{{{220, 47}, global.type, 3, 0.76f},
                                  {{306, 46}, global.cut, 0.125, 0.125f},
                                  {{371, 46}, global.res, 0.375, 0.375f}};

    for (const std::size_t osc : {0u, 1u, 2u})
    {
        const int top = std::array{96, 197, 298}[osc];
        controls.insert(controls.end(), {{{70, top + 40}, shape[osc], 2, 0.51f},
                                         {{70, top + 64}, filters[osc].type, 1, 0.26f},
                                         {{172, top + 50}, detune[osc], -12, 0.25f},
                                         {{236, top + 50}, fineTune[osc], 150, 1.25f},
                                         {{298, top + 50}, filters[osc].cut, 0.625, 0.625f},
                                         {{360, top + 50}, filters[osc].res, 0.875, 0.875f}});
    }

    return controls;
}

} // namespace

TEST_F(Editor, EachControlSendsItsOwnParameter)
{
    ASSERT_EQ(allControls().size(), count);

    for (const auto& control : allControls())
    {
        sent.clear();
        setAt(control.point, control.position);
        dispatchMessages();
        // Exactly one entry: a repeated report or a neighbour's parameter would fail here.
        EXPECT_EQ(sent, (Sent{{control.index, control.value}}));
        EXPECT_EQ(processor.getParameter(control.index), control.value);
    }
}

TEST_F(Editor, EachControlFollowsItsOwnParameterAndSendsNothingBack)
{
    for (const auto& control : allControls())
    {
        refresh();
        ASSERT_NE(positionAt(control.point), control.position) << control.index;
        processor.setParameter(control.index, control.value);
        // There is no refresh() after the change, so the editor has to notice it by itself while
        // messages run.
        ASSERT_TRUE(
            eventually(dispatchMessages, [&] { return positionAt(control.point) == control.position; }))
            << control.index;
    }

    // Leaves time for a late echo to show up in sent.
    idle(dispatchMessages);
    EXPECT_EQ(sent, Sent{});
}

TEST_F(Editor, TuningKnobsStayWhereTheyArePut)
{
    for (const auto& [point, reach] : {std::pair{juce::Point(172, 146), 24}, {{236, 146}, 200}})
    {
        // A refresh brings the knob back to what the parameter says, so a position that lost a
        // fraction as a float and was then rounded down would land one step lower.
        for (int position = -reach; position <= reach; ++position)
        {
            setAt(point, position);
            refresh();
            ASSERT_EQ(positionAt(point), position);
        }

        setAt(point, reach + 1);
        EXPECT_EQ(positionAt(point), reach);
    }
}

TEST_F(Editor, APickSurvivesARefreshThatComesBeforeItsReport)
{
    for (const auto& [point, index] : {std::pair{juce::Point(70, 136), shape[0]}, {{220, 47}, global.type}})
    {
        refresh();
        sent.clear();
        setAt(point, 2);
        // The pick's report is still queued and the parameter still 0, so a refresh that simply
        // copied the parameter would undo the pick.
        refresh();
        dispatchMessages();
        EXPECT_EQ(sent, (Sent{{index, 0.51f}}));

        processor.setParameter(index, 0);
        refresh();
        EXPECT_EQ(positionAt(point), 0) << "the selector must go on following";
    }
}

TEST_F(Editor, AnEmptySelectorAndAnUnknownNameSendNothing)
{
    refresh();
    // Index -1 selects nothing, so there is no choice to report.
    setAt({70, 136}, -1);
    dispatchMessages();

    // Names must match to the letter: these fail by their case, by a trailing space and by an
    // oscillator number that is not in use.
    for (const char* name : {"osc2 filter cut", "Osc2 Filter Cut ", "Osc0 Shape"})
        sendValue(processor, name, 1);

    EXPECT_EQ(sent, Sent{});
}
