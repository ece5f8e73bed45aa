/*
 * Builds and styles the editor's controls. Each function creates its child through addChild(),
 * which also shows it in the parent, then sets its looks and behaviour and hands it to the caller.
 * Knobs and selectors are joined to their listener as the last step, so nothing in the setup can
 * call a listener whose own pointer to the control is not yet set.
 */
#include "editor/Controls.h"

namespace mivane
{
namespace
{

constexpr juce::uint32 dialColour = 0xFFFFB500;
constexpr juce::uint32 labelColour = 0xFFDAFF00;
constexpr int valueBoxWidth = 80;
constexpr int valueBoxHeight = 20;

template <class Child, class... Arguments>
std::unique_ptr<Child> addChild(juce::Component& parent, const Arguments&... arguments)
{
    // The parent is given a reference and takes no ownership. Deleting the child through the
    // returned pointer also removes it from the parent.
    auto child = std::make_unique<Child>(arguments...);
    parent.addAndMakeVisible(*child);
    return child;
}

} // namespace

std::unique_ptr<juce::GroupComponent> addGroup(juce::Component& parent, const juce::String& name,
                                               const juce::String& title, juce::Colour titleColour)
{
    auto group = addChild<juce::GroupComponent>(parent, name, title);
    group->setColour(juce::GroupComponent::outlineColourId, juce::Colours::white);
    group->setColour(juce::GroupComponent::textColourId, titleColour);
    return group;
}

std::unique_ptr<juce::Slider> addKnob(juce::Component& parent, const juce::String& name, KnobRange range,
                                      ValueBoxColours colours, juce::Slider::Listener& listener)
{
    auto knob = addChild<juce::Slider>(parent, name);
    knob->setRange(range.minimum, range.maximum, range.interval);
    knob->setSliderStyle(juce::Slider::RotaryVerticalDrag);
    // The box under the dial only shows the value; read-only means that it cannot be typed into.
    knob->setTextBoxStyle(juce::Slider::TextBoxBelow, /* isReadOnly */ true, valueBoxWidth, valueBoxHeight);
    knob->setColour(juce::Slider::rotarySliderFillColourId, juce::Colour(dialColour));
    knob->setColour(juce::Slider::textBoxTextColourId, juce::Colours::white);
    knob->setColour(juce::Slider::textBoxBackgroundColourId, juce::Colours::transparentBlack);
    knob->setColour(juce::Slider::textBoxHighlightColourId, juce::Colour(colours.highlight));
    knob->setColour(juce::Slider::textBoxOutlineColourId, juce::Colour(colours.outline));
    knob->addListener(&listener);
    return knob;
}

std::unique_ptr<juce::Label> addLabel(juce::Component& parent, const juce::String& name,
                                      const juce::String& text, const juce::Font& font)
{
    auto label = addChild<juce::Label>(parent, name, text);
    label->setFont(font);
    label->setJustificationType(juce::Justification::centred);
    // The three flags rule out editing on a single click, on a double click, and the discarding of
    // changes on loss of focus.
    label->setEditable(false, false, false);
    label->setColour(juce::Label::textColourId, juce::Colour(labelColour));
    label->setColour(juce::TextEditor::textColourId, juce::Colours::black);
    label->setColour(juce::TextEditor::backgroundColourId, juce::Colours::transparentBlack);
    return label;
}

std::unique_ptr<Selector> addSelector(juce::Component& parent, const juce::String& name,
                                      const SelectorItems& items, juce::ComboBox::Listener& listener)
{
    auto selector = addChild<Selector>(parent, name);
    selector->setEditableText(false);
    selector->setJustificationType(juce::Justification::centredLeft);
    selector->setTextWhenNothingSelected({});
    selector->setTextWhenNoChoicesAvailable("(no choices)");

    // JUCE keeps item ID 0 for "nothing selected", so IDs start at 1 while indices start at 0: the
    // first of four items has index 0 and ID 1, the last index 3 and ID 4.
    for (const char* item : items)
        selector->addItem(item, selector->getNumItems() + 1);

    selector->addListener(&listener);
    return selector;
}

} // namespace mivane
