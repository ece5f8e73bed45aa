#include "engine/OscillatorSynthesiser.h"

#include "engine/WaveTableWaveSound.h"

namespace mivane
{

OscillatorSynthesiser::OscillatorSynthesiser(int semitones)
{
    // The framework would move an event by up to 32 samples; we play each at its own.
    setMinimumRenderingSubdivisionSize(1, true);

    for (auto*& voice : waveVoices)
    {
        voice = new WaveTableWaveVoice;
        addVoice(voice);
    }

    addSound(new WaveTableWaveSound);
    setShape(WaveShape::sine);
    setSemitones(semitones);
}

void OscillatorSynthesiser::setShape(WaveShape shape)
{
    static constexpr std::array selectors{
        &WaveTableWaveVoice::useSineTable, &WaveTableWaveVoice::useTriangleTable,
        &WaveTableWaveVoice::useSawTable, &WaveTableWaveVoice::useSquareTable};
    const auto useTable = selectors[static_cast<std::size_t>(shape)];

    for (auto* voice : waveVoices)
        (voice->*useTable)();
}

void OscillatorSynthesiser::setSemitones(int semitones)
{
    for (auto* voice : waveVoices)
        voice->setSemitoneOffset(semitones);
}

void OscillatorSynthesiser::setCents(int cents)
{
    for (auto* voice : waveVoices)
        voice->fineTuneCents = cents;
}

// The framework would spare the lowest and the highest note; we take the one that has played longest.
juce::SynthesiserVoice* OscillatorSynthesiser::findVoiceToSteal(juce::SynthesiserSound*, int, int) const
{
    return std::ranges::min(waveVoices, [](const auto* a, const auto* b) { return a->wasStartedBefore(*b); });
}

// As this pedal rises, the framework would also cut off notes that a key or the sustain pedal still holds.
void OscillatorSynthesiser::handleSostenutoPedal(int midiChannel, bool isDown)
{
    for (auto* voice : waveVoices)
    {
        if (!voice->isPlayingChannel(midiChannel))
            continue;

        voice->setSostenutoPedalDown(isDown);

        if (voice->isPlayingButReleased())
            stopVoice(voice, 1.0f, false);
    }
}

} // namespace mivane
