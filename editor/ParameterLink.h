#pragma once

#include "editor/Selector.h"
#include "engine/MivaneAudioProcessor.h"

/** Joins controls to parameters in both directions. Message thread only.

    Sending sets the parameter and tells the host, which records it as automation. The way back is by
    polling: showing a value calls no listener, so a refresh never sends. The link keeps no data.
*/
namespace mivane
{

inline constexpr int refreshPeriodMs = 50;

/** The index of the first parameter with exactly this name, or -1. */
int findParameterIndex(juce::String name, MivaneAudioProcessor& processor);

// Nothing is sent to a name that no parameter has, nor from a selector that has no item selected.
void sendValue(MivaneAudioProcessor& processor, const juce::String& name, float value);
void sendChoice(MivaneAudioProcessor& processor, const juce::String& name, const juce::ComboBox& selector);

void showValue(juce::Slider& knob, double value);
void showChoice(Selector& selector, float value);

} // namespace mivane
