/*
 * Drives one plug-in through the function pointers in its AEffect and answers the calls it makes
 * back to the host. The constructor leaves the Plugin's address in the effect, and the callback, a
 * plain function, uses it to find the object whose automation list it extends. Events have to be
 * sent before the block that they belong to is processed, which is the order that render keeps.
 */
#include "tools/Plugin.h"

#include <stdexcept>

namespace host
{
namespace
{

intptr_t answerPlugin(Vst2::AEffect* effect, int32_t opcode, int32_t index, intptr_t, void*, float value)
{
    if (opcode == Vst2::audioMasterAutomate)
        reinterpret_cast<Plugin*>(effect->forTheHost[0])->automation.emplace_back(index, value);

    // The version is answered without touching the effect, because a plug-in may ask for it inside
    // the entry function, before the constructor has stored anything.
    return opcode == Vst2::audioMasterVersion ? kVstVersion : 0;
}

} // namespace

Plugin::Plugin(Module::Entry entry) : effect(entry(answerPlugin))
{
    if (effect == nullptr)
        throw std::runtime_error("the module gave no plug-in");

    // Comes before effOpen, so that a parameter change reported while opening already finds this
    // object.
    effect->forTheHost[0] = reinterpret_cast<intptr_t>(this);
    dispatch(Vst2::effOpen);
}

Plugin::~Plugin()
{
    dispatch(Vst2::effClose);
}

intptr_t Plugin::dispatch(int opcode, int index, intptr_t value, void* ptr, float opt)
{
    return effect->dispatcher(effect, opcode, index, value, ptr, opt);
}

void Plugin::prepare(float sampleRateHz, int blockSamples)
{
    // The rate and block size change only while the plug-in is switched off; the last call
    // switches it on with both in place.
    dispatch(Vst2::effMainsChanged, 0, false);
    dispatch(Vst2::effSetSampleRate, 0, 0, nullptr, sampleRateHz);
    dispatch(Vst2::effSetBlockSize, 0, blockSamples);
    dispatch(Vst2::effMainsChanged, 0, true);
}

void Plugin::send(std::span<const MidiEvent> events)
{
    for (const auto& event : events)
    {
        // Each event goes out in a list of one on this stack, so the plug-in must take what it
        // needs before dispatch returns.
        Vst2::VstMidiEvent midi{};
        midi.type = Vst2::kVstMidiType;
        midi.byteSize = sizeof midi;
        midi.deltaFrames = event.sample;
        midi.midiData[0] = static_cast<char>(event.status);
        midi.midiData[1] = static_cast<char>(event.data1);
        midi.midiData[2] = static_cast<char>(event.data2);

        Vst2::VstEvents list{1, 0, {reinterpret_cast<Vst2::VstEvent*>(&midi)}};
        dispatch(Vst2::effProcessEvents, 0, 0, &list);
    }
}

void Plugin::process(Stereo& block)
{
    // The same pointers serve as input and output. Only the first channel's length is passed, so
    // the second must be at least as long.
    std::array channels{block[0].data(), block[1].data()};
    effect->processReplacing(effect, channels.data(), channels.data(), static_cast<int>(block[0].size()));
}

Stereo Plugin::render(int numSamples, const std::vector<MidiEvent>& events)
{
    Stereo block;
    block.fill(Samples(static_cast<std::size_t>(numSamples)));
    send(events);
    process(block);
    return block;
}

std::string Plugin::saveState()
{
    char* data = nullptr;
    // The plug-in hands out a pointer to its own memory, and the returned string is a copy of it.
    const auto size = dispatch(Vst2::effGetChunk, 0, 0, &data);
    return {data, static_cast<std::size_t>(size)};
}

void Plugin::restoreState(std::string block)
{
    dispatch(Vst2::effSetChunk, 0, static_cast<intptr_t>(block.size()), block.data());
}

} // namespace host
