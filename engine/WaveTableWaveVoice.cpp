/*
 * Adds a note to the output by stepping a position through a one-cycle table and scaling the
 * entries it lands on. startNote turns the note number into a frequency and sets the phase to 0;
 * pitch wheel, semitone offset and fine tune then alter only the speed. renderNextBlock fixes that
 * speed once per call, walks on from the stored phase and stores it back, so that consecutive
 * blocks join without a jump.
 */
#include "engine/WaveTableWaveVoice.h"

#include "engine/WaveTableWaveSound.h"

#include <cmath>

namespace mivane
{
namespace
{

constexpr double fullVelocityLevel = 0.15;
constexpr double referencePitchHz = 440;
constexpr int referenceNote = 81; // an octave above MIDI's A 440, so oscillator 1 is a sub-octave
constexpr double semitonesPerOctave = 12;
constexpr double centsPerOctave = 1200;
constexpr double maxWheelPosition = 16383;

float wrapped(float phase)
{
    constexpr float cycle = Wavetables::size;

    // Keeps the position below 128000, so that it can be cast straight to a table index; 128100
    // becomes 100.
    if (phase < cycle) [[likely]]
        return phase;

    // Only a pitch above the sample rate passes more than one cycle in a step.
    return phase < 2 * cycle ? phase - cycle : std::fmod(phase, cycle);
}

} // namespace

bool WaveTableWaveVoice::canPlaySound(juce::SynthesiserSound* sound)
{
    return dynamic_cast<WaveTableWaveSound*>(sound) != nullptr;
}

void WaveTableWaveVoice::startNote(int note, float velocity, juce::SynthesiserSound*, int wheelPosition)
{
    level = velocity * fullVelocityLevel;
    phase = 0;
    frequency = frequencyOf(note);
    playing = true;
    noteSampleRate = getSampleRate();
    pitchWheelMoved(wheelPosition);
}

void WaveTableWaveVoice::stopNote(float, bool)
{
    playing = false;
    clearCurrentNote();
}

void WaveTableWaveVoice::pitchWheelMoved(int wheelPosition)
{
    // Linear in frequency: an octave down, a fifth up, and a twentieth of a cent sharp at rest.
    pitchBendFactor = wheelPosition / maxWheelPosition + 0.5;
}

void WaveTableWaveVoice::setSemitoneOffset(int semitones)
{
    semitoneOffset = semitones;

    // An idle voice has no current note; startNote applies the stored offset when the next one
    // begins.
    if (playing)
        frequency = frequencyOf(getCurrentlyPlayingNote());
}

void WaveTableWaveVoice::renderNextBlock(juce::AudioSampleBuffer& buffer, int startSample, int numSamples)
{
    if (!playing)
        return;

    float* const* const channels = buffer.getArrayOfWritePointers();
    const int numChannels = buffer.getNumChannels();
    const double* const table = workingTable;
    const double gain = level;
    const double step = entriesPerSample();
    float position = phase;

    for (int i = startSample; i < startSample + numSamples; ++i)
    {
        const auto sample = static_cast<float>(gain * table[static_cast<int>(position)]);
        // The sum is rounded to float before it is wrapped, so one that rounds up to 128000
        // becomes 0 instead of an index past the end.
        position = wrapped(static_cast<float>(position + step));

        for (int channel = 0; channel < numChannels; ++channel)
            channels[channel][i] += sample;
    }

    phase = position;
}

double WaveTableWaveVoice::frequencyOf(int note) const
{
    return referencePitchHz * std::pow(2.0, (note + semitoneOffset - referenceNote) / semitonesPerOctave);
}

double WaveTableWaveVoice::entriesPerSample() const
{
    double pitchHz = pitchBendFactor * frequency;

    if (const int cents = fineTuneCents; cents != 0)
        pitchHz *= std::pow(2.0, cents / centsPerOctave);

    // Note 69 with no offset is 220 Hz, which at a rate of 44100 moves 128000 * 220 / 44100, about
    // 638.5 entries per sample.
    return tableSize * pitchHz / noteSampleRate;
}

} // namespace mivane
