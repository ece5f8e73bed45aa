#pragma once

#include "dsp/Filter.h"
#include "engine/OscillatorSynthesiser.h"
#include "engine/ParameterTable.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>
#include <memory>

namespace mivane
{

/** The instrument as a host drives it: three oscillators, each through its filter, mixed, and through
    the global filter.

    The audio thread calls processBlock() under the callback lock; up to the prepared block size it
    allocates nothing. Any thread may use the parameters and the saved state: a change takes the
    callback lock for a moment, and so falls between two blocks, while reading takes no lock at all.
*/
class MivaneAudioProcessor final : public juce::AudioProcessor
{
public:
    MivaneAudioProcessor();

    void prepareToPlay(double sampleRateHz, int estimatedBlockSamples) override;
    void releaseResources() override {}
    void processBlock(juce::AudioSampleBuffer& buffer, juce::MidiBuffer& midi) override;
    using AudioProcessor::processBlock;

    int getNumParameters() override { return numParameters; }
    const juce::String getParameterName(int index) override;
    const juce::String getParameterText(int) override { return {}; }
    using AudioProcessor::getParameterName;
    using AudioProcessor::getParameterText;

    /** 0.5 for an index outside the table. */
    float getParameter(int index) override;

    /** Ignores an index outside the table and a value that is not finite. */
    void setParameter(int index, float value) override;

    void getStateInformation(juce::MemoryBlock& destData) override;
    void setStateInformation(const void* data, int sizeInBytes) override;

    /** Defined beside the editor, of which the engine knows nothing. */
    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override { return true; }

    const juce::String getName() const override { return JucePlugin_Name; }
    bool acceptsMidi() const override { return true; }
    bool producesMidi() const override { return false; }
    double getTailLengthSeconds() const override { return 0; }

    bool isBusesLayoutSupported(const BusesLayout& layout) const override;
    const juce::String getInputChannelName(int index) const override;
    const juce::String getOutputChannelName(int index) const override { return getInputChannelName(index); }
    bool isInputChannelStereoPair(int) const override { return true; }
    bool isOutputChannelStereoPair(int) const override { return true; }

    int getNumPrograms() override { return 0; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram(int) override {}
    const juce::String getProgramName(int) override { return {}; }
    void changeProgramName(int, const juce::String&) override {}

private:
    using StoredValue = std::atomic<float>;

    struct Oscillator
    {
        OscillatorSynthesiser& synth;
        StoredValue& shape;
        juce::AudioSampleBuffer buffer{};
    };

    struct FilterSlot
    {
        StoredValue &type, &cut, &res;
        std::unique_ptr<Dsp::Filter>& filter; // null while the type selects none
    };

    std::unique_ptr<Dsp::Filter> createFilter(float type, float cut, float res) const;
    void updateFilter(Dsp::Filter* filter, float cut, float res) const;
    void replaceFilter(const FilterSlot& slot) const;
    void runFilter(std::size_t section, juce::AudioSampleBuffer& buffer) const;

    OscillatorSynthesiser synthOsc1{0}, synthOsc2{12}, synthOsc3{24};

    StoredValue osc1Shape = 0, osc2Shape = 0, osc3Shape = 0;
    StoredValue globalFilterType = 0, globalFilterCut = 0.5f, globalFilterRes = 1;
    StoredValue osc1FilterType = 0, osc1FilterCut = 0.5f, osc1FilterRes = 1;
    StoredValue osc2FilterType = 0, osc2FilterCut = 0.5f, osc2FilterRes = 1;
    StoredValue osc3FilterType = 0, osc3FilterCut = 0.5f, osc3FilterRes = 1;

    std::unique_ptr<Dsp::Filter> globalFilter, osc1Filter, osc2Filter, osc3Filter;

    // The members above by Parameter::section, so that one code path serves them all.
    std::array<Oscillator, numOscillators> oscillators{{
        {synthOsc1, osc1Shape},
        {synthOsc2, osc2Shape},
        {synthOsc3, osc3Shape},
    }};
    const std::array<FilterSlot, numOscillators + 1> filterSlots{{
        {osc1FilterType, osc1FilterCut, osc1FilterRes, osc1Filter},
        {osc2FilterType, osc2FilterCut, osc2FilterRes, osc2Filter},
        {osc3FilterType, osc3FilterCut, osc3FilterRes, osc3Filter},
        {globalFilterType, globalFilterCut, globalFilterRes, globalFilter},
    }};

    juce::AudioSampleBuffer mix;

    // getSampleRate(), but written under the callback lock. It is 0 until the first prepareToPlay(),
    // which replaces the filters designed until then.
    double preparedRateHz = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(MivaneAudioProcessor)
};

} // namespace mivane
