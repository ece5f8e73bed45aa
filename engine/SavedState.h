#pragma once

#include <juce_core/juce_core.h>

#include <optional>

namespace mivane
{

/** The parameter values as a host keeps them in its project. Every byte of the block is fixed:

        offset 0    0x21324356, 32 bits, little-endian
               4    n, the length of the text, likewise
               8    <THESTATE Osc1Detune="0.5" Osc2Detune="0.75" ... />, on one line
           8 + n    two zero bytes

    The framework's own state helpers frame the text and write numbers differently, so they are not
    used. For the host's thread, never the audio thread.
*/
class SavedState
{
public:
    SavedState();

    /** Empty for a block that is not a saved state. Safe for any bytes. */
    static std::optional<SavedState> fromBlock(const void* data, int sizeInBytes);
    juce::MemoryBlock toBlock() const;

    /** Empty when the state does not mention the parameter. */
    std::optional<float> getValue(const juce::String& parameterName) const;
    void setValue(const juce::String& parameterName, float value);

private:
    explicit SavedState(juce::XmlElement&& parsed) : element(std::move(parsed)) {}

    juce::XmlElement element;
};

} // namespace mivane
