#pragma once

#include "editor/Selector.h"

#include <array>
#include <memory>

/** The editor's kinds of control, each set up in one place. Message thread only.

    Every function puts a new, visible child in front of the parent's others; the caller owns it.
*/
namespace mivane
{

struct KnobRange
{
    double minimum, maximum, interval;
};

inline constexpr KnobRange continuousRange{0, 1, 0};

struct ValueBoxColours
{
    juce::uint32 highlight, outline;
};

/** In the order of WaveShape and of FilterType: an item's index is its choice. */
using SelectorItems = std::array<const char*, 4>;
inline constexpr SelectorItems shapeItems{"Sine", "Triangle", "Saw", "Square"};
inline constexpr SelectorItems filterTypeItems{"none", "Lowpass", "Highpass", "Bandpass"};

std::unique_ptr<juce::GroupComponent> addGroup(juce::Component& parent, const juce::String& name,
                                               const juce::String& title, juce::Colour titleColour);

std::unique_ptr<juce::Slider> addKnob(juce::Component& parent, const juce::String& name, KnobRange range,
                                      ValueBoxColours colours, juce::Slider::Listener& listener);

std::unique_ptr<juce::Label> addLabel(juce::Component& parent, const juce::String& name,
                                      const juce::String& text, const juce::Font& font);

std::unique_ptr<Selector> addSelector(juce::Component& parent, const juce::String& name,
                                      const SelectorItems& items, juce::ComboBox::Listener& listener);

} // namespace mivane
