/*
 * Renders three oscillators into buffers of their own, filters each, sums them and filters the sum
 * before copying it to the host. A parameter index leads through the table to a control and a
 * section, and the section picks the oscillator or filter slot. Parameter changes and rendering
 * share the callback lock, and the filter helpers rely on their caller to hold it. Saved state
 * passes through the same parameter getter and setter, and so through the same limits.
 */
#include "engine/MivaneAudioProcessor.h"

#include "engine/FilterFactory.h"
#include "engine/SavedState.h"

namespace mivane
{
namespace
{

constexpr float oscillatorGain = 0.75f;
constexpr float valueOfUnknownParameter = 0.5f;

/** Allocates only when the buffer has never been this long. */
void resizeToSilence(juce::AudioSampleBuffer& buffer, int numSamples)
{
    buffer.setSize(numFilterChannels, numSamples, false, false, /* avoidReallocating */ true);
    // setSize() was told not to clear, and both the synthesisers and the mixing loop add to what
    // is already there.
    buffer.clear();
}

/** Stores the value, and tells whether it differs from the one before. */
bool change(std::atomic<float>& stored, float value)
{
    // The load and the store are two steps, so the caller must hold the callback lock.
    if (stored == value)
        return false;

    stored = value;
    return true;
}

} // namespace

MivaneAudioProcessor::MivaneAudioProcessor()
    : AudioProcessor(BusesProperties()
                         .withInput("Input", juce::AudioChannelSet::stereo())
                         .withOutput("Output", juce::AudioChannelSet::stereo()))
{
}

bool MivaneAudioProcessor::isBusesLayoutSupported(const BusesLayout& layout) const
{
    // The internal buffers have two channels, and processBlock() reads one for each channel of the
    // host's buffer, so a wider layout must be refused.
    const int numChannels = layout.getMainOutputChannels();
    return (numChannels == 1 || numChannels == 2) && layout.getMainInputChannels() == numChannels;
}

const juce::String MivaneAudioProcessor::getInputChannelName(int index) const
{
    return juce::String(juce::int64{index} + 1);
}

// Rendering

void MivaneAudioProcessor::prepareToPlay(double sampleRateHz, int estimatedBlockSamples)
{
    // The host is not rendering now, but the editor may be setting a parameter.
    const juce::ScopedLock lock(getCallbackLock());

    resizeToSilence(mix, estimatedBlockSamples);

    for (auto& oscillator : oscillators)
    {
        resizeToSilence(oscillator.buffer, estimatedBlockSamples);
        oscillator.synth.setCurrentPlaybackSampleRate(sampleRateHz);
    }

    // New filters, because Direct Form II state that was built up under other coefficients can come
    // out far louder than it went in. The change of rate has just ended every note anyway.
    if (std::exchange(preparedRateHz, sampleRateHz) != sampleRateHz)
        for (const auto& slot : filterSlots)
            replaceFilter(slot);
}

void MivaneAudioProcessor::processBlock(juce::AudioSampleBuffer& buffer, juce::MidiBuffer& midi)
{
    const juce::ScopedNoDenormals noDenormals;
    const int numSamples = buffer.getNumSamples();

    // The filters work on two channels, so everything does; a one-channel host gets the first.
    resizeToSilence(mix, numSamples);

    for (std::size_t section = 0; section < numOscillators; ++section)
    {
        auto& oscillator = oscillators[section];
        resizeToSilence(oscillator.buffer, numSamples);
        oscillator.synth.renderNextBlock(oscillator.buffer, midi, 0, numSamples);
        runFilter(section, oscillator.buffer);

        for (int channel = 0; channel < numFilterChannels; ++channel)
            mix.addFrom(channel, 0, oscillator.buffer, channel, 0, numSamples, oscillatorGain);
    }

    runFilter(globalSection, mix);

    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
        buffer.copyFrom(channel, 0, mix.getReadPointer(channel), numSamples);
}

// Filters

std::unique_ptr<Dsp::Filter> MivaneAudioProcessor::createFilter(float type, float cut, float res) const
{
    // A threshold belongs to the choice below it: 0.5 is a low pass, 0.51 a high pass.
    auto filter = makeFilter(decodeChoice<FilterType>(type));
    updateFilter(filter.get(), cut, res);
    return filter;
}

// With no filter there is nothing to set: the slot keeps the values, and replaceFilter() applies
// them once a type is chosen.
void MivaneAudioProcessor::updateFilter(Dsp::Filter* filter, float cut, float res) const
{
    if (filter != nullptr)
        filter->setParams(makeFilterParams(preparedRateHz, cut, res));
}

// The new filter gets its settings before it enters the slot. The slot is const but holds
// references, so its filter can still be exchanged.
void MivaneAudioProcessor::replaceFilter(const FilterSlot& slot) const
{
    slot.filter = createFilter(slot.type, slot.cut, slot.res);
}

void MivaneAudioProcessor::runFilter(std::size_t section, juce::AudioSampleBuffer& buffer) const
{
    // The buffer must have two channels, the number that the filters are built for.
    if (const auto& filter = filterSlots[section].filter)
        filter->process(buffer.getNumSamples(), buffer.getArrayOfWritePointers());
}

// Parameters

const juce::String MivaneAudioProcessor::getParameterName(int index)
{
    const auto* parameter = parameterAt(index);
    return parameter != nullptr ? parameter->name : "";
}

// Tunings are read back from the synthesiser as whole steps, so a detune set to 0.65 becomes 7
// semitones and reads as 31/48, about 0.646. The other controls return the stored float.
float MivaneAudioProcessor::getParameter(int index)
{
    if (const auto* parameter = parameterAt(index))
    {
        const auto section = parameter->section;

        switch (parameter->control)
        {
            case Parameter::Control::detune:
                return semitoneEncoding.encode(oscillators[section].synth.getSemitones());
            case Parameter::Control::fineTune:
                return centEncoding.encode(oscillators[section].synth.getCents());
            case Parameter::Control::shape:
                return oscillators[section].shape;
            case Parameter::Control::filterType:
                return filterSlots[section].type;
            case Parameter::Control::filterCut:
                return filterSlots[section].cut;
            case Parameter::Control::filterRes:
                return filterSlots[section].res;
        }
    }

    return valueOfUnknownParameter;
}

void MivaneAudioProcessor::setParameter(int index, float value)
{
    const auto* parameter = parameterAt(index);

    // Checked before anything is stored, because decode() needs a finite value and a stored NaN
    // would never compare equal in change().
    if (parameter == nullptr || !std::isfinite(value))
        return;

    const auto section = parameter->section;
    const auto& slot = filterSlots[section];
    const juce::ScopedLock lock(getCallbackLock());

    switch (parameter->control)
    {
        case Parameter::Control::detune:
            oscillators[section].synth.setSemitones(semitoneEncoding.decode(value));
            break;
        case Parameter::Control::fineTune:
            oscillators[section].synth.setCents(centEncoding.decode(value));
            break;
        case Parameter::Control::shape:
            // The raw value is kept for getParameter(): 0.3 plays a triangle and still reads as
            // 0.3.
            oscillators[section].shape = value;
            oscillators[section].synth.setShape(decodeChoice<WaveShape>(value));
            break;
        case Parameter::Control::filterType:
            // Raw values are compared, so going from 0.3 to 0.4 builds a fresh low pass, while
            // repeating 0.3 keeps the running filter and its state.
            if (change(slot.type, value))
                replaceFilter(slot);
            break;
        case Parameter::Control::filterCut:
            // Limited before the comparison, so 1.5 after 1 is no change. Only the top is limited
            // here; makeFilterParams() raises low values to 22 Hz.
            if (change(slot.cut, limitCutoff(value)))
                updateFilter(slot.filter.get(), slot.cut, slot.res);
            break;
        case Parameter::Control::filterRes:
            if (change(slot.res, limitResonance(value)))
                updateFilter(slot.filter.get(), slot.cut, slot.res);
            break;
    }
}

// Saved state

void MivaneAudioProcessor::getStateInformation(juce::MemoryBlock& destData)
{
    SavedState state;

    for (int i = 0; i < getNumParameters(); ++i)
        state.setValue(getParameterName(i), getParameter(i));

    destData = state.toBlock();
}

void MivaneAudioProcessor::setStateInformation(const void* data, int sizeInBytes)
{
    const auto state = SavedState::fromBlock(data, sizeInBytes);

    if (!state)
        return;

    // A parameter that the state lacks is set to its own current value, which for a tuning decodes
    // to the same step. The lock is taken anew for each one, so a block may be rendered between
    // two of them.
    for (int i = 0; i < getNumParameters(); ++i)
        setParameter(i, state->getValue(getParameterName(i)).value_or(getParameter(i)));
}

} // namespace mivane

/** The factory through which the module's entry gets each instance. The caller owns the result. */
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new mivane::MivaneAudioProcessor;
}
