#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace mivane
{

/** Lets a WaveTableWaveVoice play every note on every MIDI channel. It holds no data. */
class WaveTableWaveSound final : public juce::SynthesiserSound
{
public:
    bool appliesToNote(int) override { return true; }
    bool appliesToChannel(int) override { return true; }
};

} // namespace mivane
