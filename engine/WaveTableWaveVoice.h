#pragma once

#include "engine/Wavetables.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <atomic>

namespace mivane
{

/** Plays one note of one oscillator by stepping through a wavetable, without interpolation or envelope.

    The audio thread plays it and other threads tune it, all under the processor's callback lock; only
    the tuning may be read without that lock. It never allocates and never locks.
*/
class WaveTableWaveVoice final : public juce::SynthesiserVoice
{
public:
    bool canPlaySound(juce::SynthesiserSound* sound) override;
    void startNote(int note, float velocity, juce::SynthesiserSound*, int wheelPosition) override;
    void stopNote(float velocity, bool allowTailOff) override;
    void pitchWheelMoved(int wheelPosition) override;
    void controllerMoved(int, int) override {}

    /** Adds the same samples to every channel of the buffer. */
    void renderNextBlock(juce::AudioSampleBuffer& buffer, int startSample, int numSamples) override;
    using SynthesiserVoice::renderNextBlock;

    // A sounding note takes a new tuning or waveform at once, and goes on from the phase it has reached.
    void setSemitoneOffset(int semitones);
    int getSemitoneOffset() const { return semitoneOffset; }

    void useSineTable() { workingTable = sineCache; }
    void useTriangleTable() { workingTable = triangleCache; }
    void useSawTable() { workingTable = sawCache; }
    void useSquareTable() { workingTable = squareCache; }

    std::atomic<int> fineTuneCents = 0;

private:
    double frequencyOf(int note) const;
    double entriesPerSample() const;

    static constexpr int tableSize = Wavetables::size;

    const double* const squareCache = Wavetables::shared().square.data();
    const double* const triangleCache = Wavetables::shared().triangle.data();
    const double* const sawCache = Wavetables::shared().saw.data();
    const double* const sineCache = Wavetables::shared().sine.data();
    const double* workingTable = squareCache;

    std::atomic<int> semitoneOffset = 0;
    double level = 0;
    double frequency = 0; // Hz, before pitch bend and fine tune
    double pitchBendFactor = 1;
    double noteSampleRate = 0; // Hz
    float phase = 0;           // in table entries; single precision is part of the tuning
    bool playing = false;
};

} // namespace mivane
