// A program of its own, because it replaces the allocator, which the sanitizers also do.

#include "tests/support/PluginTest.h"

using namespace parameters;

namespace
{
// Counted per thread, so that allocations made elsewhere in the process do not disturb the result.
thread_local int allocations = 0;
}

#pragma GCC visibility push(default)
// These definitions take the place of the C library's, for the module as well, which is why they
// need default visibility. They pass on to glibc's own entry points, since a call to malloc here
// would call itself. free needs no counterpart, as the blocks still come from glibc.
extern "C"
{
    void* __libc_malloc(std::size_t);
    void* __libc_calloc(std::size_t, std::size_t);
    void* __libc_realloc(void*, std::size_t);

    void* malloc(std::size_t size)
    {
        ++allocations;
        return __libc_malloc(size);
    }

    void* calloc(std::size_t count, std::size_t size)
    {
        ++allocations;
        return __libc_calloc(count, size);
    }

    void* realloc(void* block, std::size_t size)
    {
        ++allocations;
        return __libc_realloc(block, size);
    }
}
#pragma GCC visibility pop

TEST(Allocation, NoneOnTheAudioThreadUpToThePreparedBlockSize)
{
    Instrument plugin;

    for (const auto& filter : filters)
        plugin.set(filter.type, lowPass);

    plugin.prepare(44100, 512);

    std::vector<host::MidiEvent> events{{0, 0xB0, 64, 127}, {1, 0xE0, 0, 0}, {60, 0xB0, 123, 0}};

    for (int i = 0; i < 40; ++i)
        events.push_back(noteOn(i, 40 + i));

    // 4000 bytes between a start and an end byte make the 4002 given in the event below.
    std::string dump = '\xF0' + std::string(4000, 1) + '\xF7';
    Vst2::VstMidiSysexEvent sysex{Vst2::kVstSysExType, sizeof sysex, 0, 0, 4002, 0, dump.data(), 0};
    Vst2::VstEvents sysexList{1, 0, {reinterpret_cast<Vst2::VstEvent*>(&sysex)}};

    const auto allocationsInBlockOf = [&](std::size_t numSamples)
    {
        host::Stereo block{host::Samples(numSamples), host::Samples(numSamples)};
        // Taken after the block's own vectors are allocated, so that they do not count.
        const int before = allocations;

        // Gives a changed value at each call, such as 0.5, 0.75, 0.625 for the cut, so that the
        // setters have work to do.
        for (const int index : {detune[0], shape[0], fineTune[0], global.cut, global.res})
            plugin.set(index, 1 - plugin.get(index) / 2);

        plugin.send(events);
        plugin.dispatch(Vst2::effProcessEvents, 0, 0, &sysexList);
        plugin.process(block);

        float* const left = block[0].data();
        std::array inputs{left, block[1].data()};

        for (auto outputs : {std::array{left, left}, {nullptr, left}, {nullptr, nullptr}})
            plugin.effect->processReplacing(plugin.effect, inputs.data(), outputs.data(),
                                            static_cast<int>(numSamples));

        return allocations - before;
    };

    for (const std::size_t numSamples : {512u, 64u, 511u, 512u})
        EXPECT_EQ(allocationsInBlockOf(numSamples), 0) << numSamples;

    EXPECT_GT(allocationsInBlockOf(4096), 0) << "the count must be able to see into the module";
}
