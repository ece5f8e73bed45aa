#include "tests/support/PluginTest.h"
#include "tests/support/Reference.h"

using namespace parameters;

TEST(Block, TheInputIsNotHeard)
{
    Instrument plugin;
    plugin.prepare(44100, 64);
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
    effect->processReplacing(effect, channels.data(), channels.data(), 0);
    EXPECT_EQ(left, 1);

    for (const int size : {16, 1, 5000, 7, 5000})
        EXPECT_TRUE(sameSamples(plugin.render(size)[1], expected.render(size))) << size;
}

TEST(Block, WithoutAUsableRateOrAResumePlaysAt44100)
{
    const auto expected = reference::Synth{.notes = {{60}}}.render(256);
    EXPECT_TRUE(sameSamples(Instrument().render(256, {noteOn(0, 60)})[0], expected));

    for (const float rate : {0.0f, -48000.0f})
    {
        Instrument plugin;
        plugin.prepare(rate, -1);
        EXPECT_TRUE(sameSamples(plugin.render(256, {noteOn(0, 60)})[0], expected));

        plugin.dispatch(Vst2::effMainsChanged, 0, false);
        EXPECT_GT(peak(plugin.render(256)[0]), 0.1);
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
    std::array channels{only.data()};
    mono.effect->processReplacing(mono.effect, channels.data(), channels.data(), 512);
    EXPECT_GT(peak(only), 0.1);
    EXPECT_TRUE(sameSamples(only, stereo.render(512)[0]));
}
