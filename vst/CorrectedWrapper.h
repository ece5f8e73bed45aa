#pragma once

#include "vst/JuceWrapper.h"

#include "engine/MivaneAudioProcessor.h"

#include <cmath>
#include <optional>
#include <string_view>

namespace mivane
{

/** JUCE's VST wrapper, with our own answers wherever the wrapper's would misdescribe the instrument to
    a host. Every other call passes through.

    It runs on whichever thread the host calls from, takes no lock of its own and makes no sound.
    It deletes itself on effClose.
*/
class CorrectedWrapper final : public JuceVSTWrapper
{
public:
    CorrectedWrapper(Vst2::audioMasterCallback host, std::unique_ptr<juce::AudioProcessor>&& owned)
        : CorrectedWrapper(host, static_cast<MivaneAudioProcessor&>(*owned), std::move(owned))
    {
    }

private:
    static constexpr float minSampleRateHz = 1;
    static constexpr float fallbackSampleRateHz = 44100;
    static constexpr intptr_t fallbackBlockSamples = 1024;
    static constexpr std::size_t parameterNameBytes = 16;
    static constexpr int numPins = 2;

    CorrectedWrapper(Vst2::audioMasterCallback host, MivaneAudioProcessor& processorToWrap,
                     std::unique_ptr<juce::AudioProcessor>&& owned)
        : JuceVSTWrapper(host, std::move(owned)), instrument(processorToWrap)
    {
        auto& effect = *getAEffect();
        effect.numPrograms = instrument.getNumPrograms(); // the wrapper claims at least one
        effect.dispatcher = [](Vst2::AEffect* e, auto... arguments) { return of(e).dispatch(arguments...); };
        effect.processReplacing = [](Vst2::AEffect* e, auto... arguments) { of(e).render(arguments...); };

        // The wrapper has its own value for an unknown index, and allocates on each thread's first change.
        effect.getParameter = [](Vst2::AEffect* e, int32_t i) { return of(e).instrument.getParameter(i); };
        effect.setParameter = [](Vst2::AEffect* e, int32_t i, float v)
        { of(e).instrument.setParameter(i, v); };
    }

    static CorrectedWrapper& of(Vst2::AEffect* effect)
    {
        return static_cast<CorrectedWrapper&>(*static_cast<JuceVSTWrapper*>(effect->object));
    }

    intptr_t dispatch(int32_t opcode, int32_t index, intptr_t value, void* ptr, float opt)
    {
        switch (opcode)
        {
            // Answered here.
            case Vst2::effGetParamName:
                instrument.getParameterName(index).copyToUTF8(static_cast<char*>(ptr), parameterNameBytes);
                return 0;
            case Vst2::effGetParamDisplay:
            case Vst2::effGetParamLabel:
            case Vst2::effGetProgramName: // the wrapper would leave the host's buffer as it found it
                *static_cast<char*>(ptr) = '\0';
                return 0;
            case Vst2::effCanBeAutomated:
                return 1;
            case Vst2::effCanDo:
                return canDo(static_cast<const char*>(ptr));
            case Vst2::effGetInputProperties:
                return describePin(ptr, index, instrument.getInputChannelName(index), inputArrangement);
            case Vst2::effGetOutputProperties:
                return describePin(ptr, index, instrument.getOutputChannelName(index), outputArrangement);
            case Vst2::effSetSpeakerArrangement:
                return arrangeSpeakers(reinterpret_cast<const Vst2::VstSpeakerArrangement*>(value),
                                       static_cast<const Vst2::VstSpeakerArrangement*>(ptr));
            case Vst2::effGetSpeakerArrangement:
            case Vst2::effSetBypass: // the wrapper's bypass would sound the inputs and lose note-offs
                return 0;
            case Vst2::effProcessEvents:
                return queueMidi(*static_cast<const Vst2::VstEvents*>(ptr));
            case Vst2::effMainsChanged:
                resumed = value != 0;

                if (value != 0)
                    resumeWithSpares();
                else
                    suspend();

                return 0;

            // Prepared here, then passed on.
            case Vst2::effSetSampleRate:
                opt = std::isfinite(opt) && opt >= minSampleRateHz ? opt : fallbackSampleRateHz;
                break;
            case Vst2::effSetBlockSize:
                value = value > 0 ? value : fallbackBlockSamples;
                break;
            case Vst2::effClose:
                closeForgottenEditor();
                break;
            default:
                break;
        }

        return dispatcherCB(getAEffect(), opcode, index, value, ptr, opt);
    }

    /** 1 for yes, -1 for no, 0 for a text that we do not know. */
    static intptr_t canDo(std::string_view text)
    {
        static constexpr std::array yes{"receiveVstEvents", "receiveVstMidiEvent", "receiveVstMidiEvents",
                                        "receiveVstTimeInfo", "conformsToWindowRules"};
        static constexpr std::array no{"sendVstEvents", "sendVstMidiEvent", "sendVstMidiEvents",
                                       "openCloseAnyThread"};
        return std::ranges::count(yes, text) - std::ranges::count(no, text);
    }

    static bool describePin(void* ptr, int index, const juce::String& name,
                            std::optional<int32_t> arrangement)
    {
        if (!juce::isPositiveAndBelow(index, numPins))
            return false;

        auto& pin = *static_cast<Vst2::VstPinProperties*>(ptr);
        name.copyToUTF8(pin.label, sizeof pin.label);
        name.copyToUTF8(pin.shortLabel, sizeof pin.shortLabel);
        pin.flags = arrangement ? Vst2::kVstPinUseSpeaker : Vst2::kVstPinIsActive | Vst2::kVstPinIsStereo;
        pin.arrangementType = arrangement.value_or(0);
        return true;
    }

    /** Only the channel counts decide; the wrapper would also judge the arrangements' types. */
    bool arrangeSpeakers(const Vst2::VstSpeakerArrangement* input, const Vst2::VstSpeakerArrangement* output)
    {
        const auto channelsOf = juce::AudioChannelSet::canonicalChannelSet;

        if (input == nullptr || output == nullptr ||
            !instrument.setBusesLayout({{channelsOf(input->numChannels)}, {channelsOf(output->numChannels)}}))
            return false;

        inputArrangement = input->type;
        outputArrangement = output->type;
        return true;
    }

    /** Leaves out system-exclusive dumps: we ignore them, but JUCE would allocate a copy while rendering. */
    bool queueMidi(const Vst2::VstEvents& events)
    {
        resumeIfHostHasNot();

        for (int i = 0; i < events.numEvents; ++i)
        {
            const auto* const event = std::data(events.events)[i];

            if (event != nullptr && event->type == Vst2::kVstMidiType)
            {
                // JUCE would skip an event from before the block, and a skipped note-off is a stuck note.
                auto copy = *event;
                copy.deltaFrames = std::max(copy.deltaFrames, 0);

                Vst2::VstEvents one{1, 0, {&copy}};
                dispatcherCB(getAEffect(), Vst2::effProcessEvents, 0, 0, &one, 0);
            }
        }

        return true;
    }

    /** A spare stands in for an output that the host leaves out or gives twice. The wrapper would make
        its own, keep it for good, and overrun it in a long block.
    */
    void render(float** /* inputs */, float** outputs, int32_t numSamples)
    {
        resumeIfHostHasNot();
        std::array<float*, numPins> channels{};

        for (int pin = 0; pin < instrument.getTotalNumOutputChannels(); ++pin)
        {
            const bool isUsable = outputs[pin] != nullptr && (pin == 0 || outputs[pin] != outputs[0]);
            channels[static_cast<std::size_t>(pin)] = isUsable ? outputs[pin] : spareFor(pin, numSamples);
        }

        // In place, because the inputs are never heard and the wrapper would copy from one that is left out.
        processReplacing(channels.data(), channels.data(), numSamples);
    }

    /** The spares never shrink to the block: empty ones would share an address, like one given twice. */
    float* spareFor(int pin, int numSamples)
    {
        if (numSamples > spares.getNumSamples())
            spares.setSize(numPins, numSamples);

        return spares.getWritePointer(pin);
    }

    void resumeWithSpares()
    {
        resume();
        spares.setSize(numPins, instrument.getBlockSize());
    }

    /** The wrapper does this too, but it loses that block's notes, and after a suspend it crashes instead. */
    void resumeIfHostHasNot()
    {
        if (!resumed.exchange(true))
            resumeWithSpares();
    }

    /** On Linux the wrapper would restart its message thread halfway through deleting an editor that the
        host has left open, and that thread would paint a window that is gone.
    */
    void closeForgottenEditor()
    {
#if JUCE_LINUX
        if (instrument.getActiveEditor() != nullptr)
        {
            const juce::SharedResourcePointer<juce::HostDrivenEventLoop> keepsMessageThreadStopped;
            deleteEditor(/* canDeleteLaterIfModal */ false);
        }
#endif
    }

    MivaneAudioProcessor& instrument;
    std::optional<int32_t> inputArrangement, outputArrangement; // the types last accepted
    std::atomic<bool> resumed = false;
    juce::AudioSampleBuffer spares;
};

} // namespace mivane
