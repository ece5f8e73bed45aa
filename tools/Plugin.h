#pragma once

#include "tools/Module.h"

#include <array>
#include <span>
#include <vector>

namespace host
{

struct MidiEvent
{
    int sample; // from the start of the block
    int status, data1, data2;
};

constexpr MidiEvent noteOn(int sample, int note, int velocity = 127)
{
    return {sample, 0x90, note, velocity};
}

constexpr MidiEvent noteOff(int sample, int note)
{
    return {sample, 0x80, note, 0};
}

using Samples = std::vector<float>;
using Stereo = std::array<Samples, 2>;

/** One instance of a plug-in, driven as a workstation would drive it: through the module's entry and
    nothing else. The module must outlive it.
*/
class Plugin
{
public:
    /** Throws when the entry gives no plug-in. */
    explicit Plugin(Module::Entry entry);
    ~Plugin();

    Plugin(const Plugin&) = delete;
    Plugin& operator=(const Plugin&) = delete;

    intptr_t dispatch(int opcode, int index = 0, intptr_t value = 0, void* ptr = nullptr, float opt = 0);

    /** Suspends the plug-in and resumes it with these settings. */
    void prepare(float sampleRateHz, int blockSamples);

    void send(std::span<const MidiEvent> events);

    /** The block holds the input before and the output after. Allocates nothing. */
    void process(Stereo& block);

    /** One block from a silent input. */
    Stereo render(int numSamples, const std::vector<MidiEvent>& events = {});

    float get(int index) { return effect->getParameter(effect, index); }
    void set(int index, float value) { effect->setParameter(effect, index, value); }

    std::string saveState();
    void restoreState(std::string block);

    Vst2::AEffect* const effect;

    /** The parameter changes that the plug-in has reported, oldest first. */
    std::vector<std::pair<int, float>> automation;
};

} // namespace host
