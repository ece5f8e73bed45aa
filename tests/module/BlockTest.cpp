/*
 * Compares rendered blocks with a reference synthesiser or a second instrument while block size,
 * buffer routing, sample rate and channel count vary. Several tests render in sequence on one
 * instance, so what an odd block does to notes or filters shows up in the blocks after it. Events
 * are sent before the block that they belong to, with offsets counted from its start.
 */
#include "tests/support/PluginTest.h"
#include "tests/support/Reference.h"

#include <cfloat>

using namespace parameters;

namespace
{

/** For each channel, which of the host's two buffers it gets. */
using Routing = std::array<std::size_t, 2>;
constexpr Routing separate{0, 1};
// Picks the null entry of the buffers in renderRouted, as for a host that does not want a channel.
constexpr std::size_t leftOut = 2;

/** One block in place. The buffers are a sample longer, so that even an empty block has addresses. */
host::Stereo renderRouted(Instrument& plugin, Routing routing, int numSamples, host::MidiEvent event)
{
    host::Stereo block;
    block.fill(host::Samples(static_cast<std::size_t>(numSamples) + 1, 1.0f));
    const std::array<float*, 3> buffers{block[0].data(), block[1].data(), nullptr};
    std::array channels{buffers[routing[0]], buffers[routing[1]]};

    plugin.send(std::array{event});
    plugin.effect->processReplacing(plugin.effect, channels.data(), channels.data(), numSamples);
    return block;
}

} // namespace

TEST(Block, TheInputIsNotHeard)
{
    Instrument plugin;
    plugin.prepare(44100, 64);
    // NaN times zero is still NaN, so even an input mixed in at zero gain would leave a trace.
    host::Stereo block{host::Samples(64, 1.0f), host::Samples(64, NAN)};
    plugin.process(block);
    EXPECT_EQ(peak(block[0]), 0);
    EXPECT_EQ(peak(block[1]), 0);
}

TEST(Block, MayBeEmptyOrLongerThanPrepared)
{
    Instrument plugin;
    reference::Synth expected{.notes = {{60}}};
    plugin.prepare(44100, 16);

    Vst2::AEffect* const effect = plugin.effect;
    float left = 1, right = 1;
    std::array channels{&left, &right};
    plugin.send(std::array{noteOn(0, 60)});
    // A block of no samples must leave the buffers as they are, yet keep the note: the reference
    // starts it at the first sample of the next block.
    effect->processReplacing(effect, channels.data(), channels.data(), 0);
    EXPECT_EQ(left, 1);

    for (const int size : {16, 1, 5000, 7, 5000})
        EXPECT_TRUE(sameSamples(plugin.render(size)[1], expected.render(size))) << size;
}

TEST(Block, OutputsMayBeSharedOrLeftOut)
{
    for (const Routing odd : {Routing{0, 0}, {0, leftOut}, {leftOut, 1}, {leftOut, leftOut}})
    {
        Instrument plugin, ordinary;

        for (auto* instance : {&plugin, &ordinary})
        {
            instance->set(global.type, lowPass);
            instance->prepare(44100, 64);
        }

        // Each block adds a note halfway in, for example at sample 512 of 1024. The ordinary
        // routing comes back after odd ones, so a filter that stood still while its channel was
        // left out would now differ.
        const std::pair<Routing, int> blocks[]{{odd, 0},    {separate, 1024}, {odd, 64},
                                               {odd, 1024}, {odd, 5000},      {separate, 5000}};

        for (int note = 60; const auto& [routing, size] : blocks)
        {
            SCOPED_TRACE(testing::Message() << "outputs " << odd[0] << ", " << odd[1] << "; note " << note);
            const auto event = noteOn(size / 2, note++);
            const auto expected = renderRouted(ordinary, separate, size, event);
            const auto actual = renderRouted(plugin, routing, size, event);

            for (const std::size_t buffer : routing)
                EXPECT_TRUE(buffer == leftOut || sameSamples(actual[buffer], expected[buffer]));
        }
    }
}

TEST(Block, WithoutAUsableRateOrAResumePlaysAt44100)
{
    const auto expected = reference::Synth{.notes = {{60}}}.render(256);
    EXPECT_TRUE(sameSamples(Instrument().render(256, {noteOn(0, 60)})[0], expected));

    // The limit lies between 0.99, refused here, and 1, which the next test accepts.
    for (const float rate : {0.0f, -48000.0f, 0.99f, 1e-30f, INFINITY, NAN})
    {
        SCOPED_TRACE(rate);
        Instrument plugin;
        plugin.prepare(rate, -1);
        EXPECT_TRUE(sameSamples(plugin.render(256, {noteOn(0, 60)})[0], expected));

        plugin.dispatch(Vst2::effMainsChanged, 0, false);
        EXPECT_GT(peak(plugin.render(256)[0]), 0.1);
    }
}

TEST(Block, AnyOtherRateIsTakenAsItIs)
{
    // At 1 Hz, note 60 without an offset steps about 16.7 million entries per sample, many cycles
    // at once; at FLT_MAX it does not leave the first entry.
    for (const float rate : {1.0f, FLT_MAX})
    {
        Instrument plugin;
        plugin.prepare(rate, 256);
        reference::Synth expected{.rate = rate, .notes = {{60}}};
        EXPECT_TRUE(sameSamples(plugin.render(256, {noteOn(0, 60)})[0], expected.render(256))) << rate;
    }
}

TEST(Block, OneChannelSoundsLikeTheFirstOfTwo)
{
    Instrument mono, stereo;
    ASSERT_TRUE(mono.arrangeSpeakers(1, 1));

    for (auto* plugin : {&mono, &stereo})
    {
        for (const auto& filter : filters)
            plugin->set(filter.type, lowPass);

        plugin->prepare(44100, 512);
        plugin->set(global.cut, 0.1f);
        plugin->send(std::array{noteOn(0, 60)});
    }

    host::Samples only(512);
    // There is one pointer here, so touching a second channel would read past the array.
    std::array channels{only.data()};
    mono.effect->processReplacing(mono.effect, channels.data(), channels.data(), 512);
    EXPECT_GT(peak(only), 0.1);
    EXPECT_TRUE(sameSamples(only, stereo.render(512)[0]));
}
