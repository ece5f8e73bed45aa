/*
 * Puts together the main window: the title, the global filter's controls and a panel for each
 * oscillator. The panels send and poll for themselves, so the listener methods and the timer here
 * deal with the global filter alone. Its parameters are set by name but read back by fixed index,
 * so the two must be kept pointing at the same ones.
 */
#include "editor/mivaneMainWindow.h"

#include "editor/Controls.h"
#include "editor/ParameterLink.h"

namespace mivane
{
namespace
{

constexpr ValueBoxColours valueBoxColours{.highlight = 0xFFFFB500, .outline = 0x00808080};

// Positions in the processor's parameter list, used only for reading. If the order there changes,
// these must follow, or the controls will show other parameters.
constexpr int filterTypeIndex = 6;
constexpr int cutoffIndex = 7;
constexpr int resonanceIndex = 8;

juce::Font titleFont(float heightPixels)
{
    return {juce::Font::getDefaultSansSerifFontName(), heightPixels, juce::Font::bold};
}

} // namespace

mivaneMainWindow::mivaneMainWindow(MivaneAudioProcessor* processorToEdit) : processor(processorToEdit)
{
    const juce::Font labelFont(11.2f, juce::Font::bold);

    filterGroup = addGroup(*this, "groupbox", "Filter", juce::Colour(0xFFF8FF00));

    // Numbers run from 1 while the array starts at 0, so oscPanels[2] serves oscillator 3. Each
    // panel gets its number straight after it is built, before its timer can tick.
    for (int number = 1; auto& panel : oscPanels)
    {
        panel = std::make_unique<mivaneEdit>(processor);
        panel->setOscNumber(number++);
        addAndMakeVisible(*panel);
    }

    globalCutoffSlider = addKnob(*this, "global Filter cutoff", continuousRange, valueBoxColours, *this);
    globalResonanceSlider = addKnob(*this, "global Filter cutoff", continuousRange, valueBoxColours, *this);
    globalCutoffLabel = addLabel(*this, "global cutoff", "Cutoff", labelFont);
    globalResonanceLabel = addLabel(*this, "global resonance", "Resonance", labelFont);
    globalFilterTypeBox = addSelector(*this, "global filter type", filterTypeItems, *this);

    // This calls resized(), which uses the panels and every global control, so it has to follow
    // their creation.
    setSize(widthPixels, heightPixels);
    startTimer(refreshPeriodMs);
}

void mivaneMainWindow::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colours::black);

    // The glow is centred on (16, 8) and has faded to black at the distance of (288, 96), about
    // 286 pixels away.
    g.setGradientFill({juce::Colour(0xFF505050), 16, 8, juce::Colours::black, 288, 96, /* isRadial */ true});
    g.fillRect(-16, -11, 440, 419);

    // Only the ellipse's lower edge falls inside the window, as a gloss along the top.
    g.setColour(juce::Colour(0x2BFFFFFF));
    g.fillEllipse(-24, -67, 464, 100);

    g.setColour(juce::Colours::white);
    g.setFont(titleFont(41.2f));
    g.drawText("MIVANE", 5, 29, 160, 30, juce::Justification::centred, true);
    g.setFont(titleFont(7.8f));
    g.drawText("3 OSCILLATOR SYNTHESIZER PROTOTYPE", 8, 61, 154, 11, juce::Justification::centredRight, true);
}

void mivaneMainWindow::resized()
{
    filterGroup->setBounds(176, 2, 232, 88);
    // Panels are 100 pixels high but 101 apart, which leaves a one-pixel line of this window's
    // background between them, at y = 196 and y = 297.
    oscPanels[0]->setBounds(0, 96, 416, 100);
    oscPanels[1]->setBounds(0, 197, 416, 100);
    oscPanels[2]->setBounds(0, 298, 416, 100);
    globalCutoffSlider->setBounds(274, 36, 64, 40);
    globalResonanceSlider->setBounds(341, 36, 61, 40);
    globalCutoffLabel->setBounds(285, 21, 40, 8);
    globalResonanceLabel->setBounds(342, 20, 58, 8);
    globalFilterTypeBox->setBounds(191, 39, 72, 16);
}

void mivaneMainWindow::sliderValueChanged(juce::Slider* slider)
{
    const auto value = static_cast<float>(slider->getValue());

    if (slider == globalCutoffSlider.get())
        sendValue(*processor, "Global Filter Cut", value);
    else if (slider == globalResonanceSlider.get())
        sendValue(*processor, "Global Filter Res", value);
}

void mivaneMainWindow::comboBoxChanged(juce::ComboBox* comboBox)
{
    // The selector reports as a plain ComboBox, so it is recognised by address; sendChoice() then
    // sends nothing if no item is selected.
    if (comboBox == globalFilterTypeBox.get())
        sendChoice(*processor, "Global Filter Type", *comboBox);
}

void mivaneMainWindow::timerCallback()
{
    if (processor == nullptr)
        return;

    // The selector may pass over this value while a pick of the user's is still waiting to be
    // reported; a later tick brings it into line.
    showChoice(*globalFilterTypeBox, processor->getParameter(filterTypeIndex));
    showValue(*globalCutoffSlider, processor->getParameter(cutoffIndex));
    showValue(*globalResonanceSlider, processor->getParameter(resonanceIndex));
}

} // namespace mivane
