#pragma once

#include "engine/Encodings.h"
#include "engine/WaveTableWaveVoice.h"

namespace mivane
{

/** The 16 voices of one oscillator, which always share one waveform and one tuning.

    Rendering and the setters run under the processor's callback lock. The getters take no lock, so
    the editor's refresh never holds up the audio thread. Only the constructor allocates.
*/
class OscillatorSynthesiser final : public juce::Synthesiser
{
public:
    /** Starts as a sine. */
    explicit OscillatorSynthesiser(int semitones);

    void setShape(WaveShape shape);
    void setSemitones(int semitones);
    void setCents(int cents);

    int getSemitones() const { return waveVoices.front()->getSemitoneOffset(); }
    int getCents() const { return waveVoices.front()->fineTuneCents; }

private:
    // Where the framework's rules for ending a note are not ours.
    juce::SynthesiserVoice* findVoiceToSteal(juce::SynthesiserSound*, int, int) const override;
    void handleSostenutoPedal(int midiChannel, bool isDown) override;

    static constexpr std::size_t numVoices = 16;
    std::array<WaveTableWaveVoice*, numVoices> waveVoices{}; // owned by the base
};

} // namespace mivane
