/*
 * Checks the filters by playing one saw note through the module and through a reference that is
 * told the frequency and resonance to expect. A test makes the same change on both sides, then
 * matchesFor renders both onward. Both keep their notes, filter state and glides between calls, so
 * they have to take equal numbers of samples in the same order.
 */
#include "tests/support/PluginTest.h"
#include "tests/support/Reference.h"

using namespace parameters;

namespace
{

/** A saw note on the module and on the reference, side by side. */
struct FilterSlot : testing::Test
{
    FilterSlot()
    {
        for (const int index : shape)
            plugin.set(index, saw);
    }

    void startNoteAt(float rate)
    {
        plugin.prepare(rate, 512);
        plugin.send(std::array{noteOn(0, 57)});
        expected.rate = rate;
        expected.notes = {{57}};
    }

    testing::AssertionResult matchesFor(int numSamples)
    {
        const auto block = plugin.render(numSamples);
        const auto left = sameSamples(block[0], expected.render(numSamples));
        // The right channel is held against the left one, which has just matched the reference.
        return left ? sameSamples(block[1], block[0]) : left;
    }

    Instrument plugin;
    reference::Synth expected{.shapes = {2, 2, 2}};
    reference::Filter& expectedGlobal = expected.filters[3];
};

} // namespace

TEST_F(FilterSlot, EachTypeInEachSlotActsAtOnceAndThenGlides)
{
    startNoteAt(44100);

    for (std::size_t slot = 0; slot < filters.size(); ++slot)
    {
        for (const std::size_t type : {1u, 2u, 3u})
        {
            SCOPED_TRACE(testing::Message() << "slot " << slot << ", type " << type);
            auto& filter = expected.filters[slot];

            plugin.set(filters[slot].cut, 0.5f);
            plugin.set(filters[slot].res, 1.0f);
            // The type comes last: a new filter starts at the stored settings, here 0.5 * 22050 =
            // 11025 Hz and 1 * 4, where a change to a running one glides.
            plugin.set(filters[slot].type, choices[type]);
            filter = {static_cast<int>(type), 11025, 4};
            ASSERT_TRUE(matchesFor(300));

            plugin.set(filters[slot].cut, 0.3f);
            // The odd fraction is what single precision makes of 0.3 * 22050.
            filter.glideTo(6615.00048828125, 4);
            ASSERT_TRUE(matchesFor(1000));

            // A second change starts from the point reached, and ends inside a block.
            plugin.set(filters[slot].res, 0.25f);
            filter.glideTo(6615.00048828125, 1);
            ASSERT_TRUE(matchesFor(512));
            ASSERT_TRUE(matchesFor(5000));

            plugin.set(filters[slot].cut, -0.2f);
            // A cut below zero ends at the floor of 22 Hz.
            filter.glideTo(22, 1);
            ASSERT_TRUE(matchesFor(4100));
        }

        plugin.set(filters[slot].type, 0.25f);
        expected.filters[slot] = {};
        ASSERT_TRUE(matchesFor(100));
    }
}

TEST_F(FilterSlot, OnlyARealChangeDisturbsAFilter)
{
    startNoteAt(44100);
    plugin.set(global.type, 0.3f);
    plugin.set(global.cut, 0.25f);
    expectedGlobal = {1, 11025, 4};
    expectedGlobal.glideTo(5512.5, 4);
    ASSERT_TRUE(matchesFor(500));

    // None of this changes anything: two values are repeated, 1.7 is limited to the 1 already
    // stored, and the rate stays the same. The glide under way must run on undisturbed.
    plugin.set(global.type, 0.3f);
    plugin.set(global.cut, 0.25f);
    plugin.set(global.res, 1.7f);
    plugin.prepare(44100, 256);
    ASSERT_TRUE(matchesFor(500));

    // Still a low-pass, but a new one.
    plugin.set(global.type, 0.4f);
    expectedGlobal = {1, 5512.5, 4};
    ASSERT_TRUE(matchesFor(500));
}

TEST_F(FilterSlot, TakesItsStoredSettingsAtEachNewRateWithoutAGlide)
{
    Instrument saved;
    // Carries the saw shapes over, so that they are still set when this state goes back into
    // plugin.
    saved.restoreState(plugin.saveState());
    saved.set(global.type, lowPass);
    saved.set(global.cut, 0.125f);
    saved.set(global.res, 0.5f);
    plugin.restoreState(saved.saveState());

    startNoteAt(48000);
    // 0.125 * 24000 = 3000 Hz, and 0.5 * 4 = 2.
    expectedGlobal = {1, 3000, 2};
    ASSERT_TRUE(matchesFor(500));

    plugin.set(global.cut, 0);
    plugin.prepare(96000, 512);
    EXPECT_EQ(peak(plugin.render(100)[0]), 0) << "a new rate ends every note";

    startNoteAt(96000);
    expectedGlobal = {1, 22, 2};
    ASSERT_TRUE(matchesFor(500));
}

TEST_F(FilterSlot, RecoversFromTheEdgesOfItsRange)
{
    const std::pair<int, float> edges[]{{global.res, 0.0f}, {global.res, -0.5f}, {global.cut, 1.0f}};
    startNoteAt(44100);

    for (const std::size_t type : {1u, 2u, 3u})
    {
        for (const auto& [index, edge] : edges)
        {
            SCOPED_TRACE(testing::Message() << "type " << type << ", parameter " << index << " at " << edge);
            plugin.set(global.type, choices[type]);

            plugin.set(index, edge);
            EXPECT_LT(peak(plugin.render(5 * 44100)[0]), 2);

            plugin.set(index, defaults[static_cast<std::size_t>(index)]);
            // 8192 samples give the glide back to the default time to finish before the note has
            // to be audible again.
            EXPECT_LT(peak(plugin.render(8192)[0]), 2);
            EXPECT_GT(peak(plugin.render(512)[0]), 0.01);
        }
    }
}

TEST_F(FilterSlot, RingsOutWithoutDenormals)
{
    startNoteAt(44100);
    plugin.set(global.type, lowPass);
    // The voice stops without a tail at sample 100, so what sample 200 holds comes from the filter
    // ringing on.
    const auto samples = plugin.render(4096, {noteOff(100, 57)})[0];

    EXPECT_NE(samples[200], 0);
    EXPECT_TRUE(std::ranges::none_of(samples, [](float x) { return std::fpclassify(x) == FP_SUBNORMAL; }));
}
