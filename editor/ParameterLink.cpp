/*
 * Carries values between controls and processor. On the way out, sendChoice() turns an item's
 * index into a parameter value and passes it to sendValue(), which looks the parameter up by name
 * on each call. On the way back, showChoice() decodes the value, and the selector decides whether
 * to take it.
 */
#include "editor/ParameterLink.h"

namespace mivane
{

int findParameterIndex(juce::String name, MivaneAudioProcessor& processor)
{
    for (int index = 0; index < processor.getNumParameters(); ++index)
        if (processor.getParameterName(index) == name)
            return index;

    return -1;
}

void sendValue(MivaneAudioProcessor& processor, const juce::String& name, float value)
{
    const int index = findParameterIndex(name, processor);

    if (index < 0)
        return;

    // The parameter objects that replace this call hold only 0 to 1, and a fine tune goes beyond.
    JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE("-Wdeprecated-declarations")
    processor.setParameterNotifyingHost(index, value);
    JUCE_END_IGNORE_WARNINGS_GCC_LIKE
}

void sendChoice(MivaneAudioProcessor& processor, const juce::String& name, const juce::ComboBox& selector)
{
    const int choice = selector.getSelectedItemIndex();

    // With nothing selected the index is -1, which must be turned away before the cast makes it a
    // huge unsigned number.
    if (juce::isPositiveAndBelow(choice, choiceValues.size()))
        sendValue(processor, name, choiceValues[static_cast<std::size_t>(choice)]);
}

void showValue(juce::Slider& knob, double value)
{
    knob.setValue(value, juce::dontSendNotification);
}

void showChoice(Selector& selector, float value)
{
    selector.follow(decodeChoice(value));
}

} // namespace mivane
