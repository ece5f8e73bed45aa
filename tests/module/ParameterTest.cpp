/*
 * Sets parameters as a host does and compares what is stored, then checks that extreme values and
 * concurrent changes leave the rendering finite. The first tests compare the whole set of values,
 * so a setter that touched a neighbour would fail. The last one lets two threads set and restore
 * while the main thread renders.
 */
#include "tests/support/PluginTest.h"

#include <cfloat>
#include <thread>

using namespace parameters;

TEST(Parameter, EachIsStoredWithinItsLimitsAndLeavesTheOthersAlone)
{
    struct Case
    {
        int index;
        float sent, stored;
    };
    // Detune keeps whole steps of 1/48 and fine tune of 1/200, rounding down: 0.3 * 48 = 14.4
    // becomes 14 / 48 = 0.291666657. As a float, 0.525 lies just below 105 / 200, so it falls to
    // 0.52.
    std::vector<Case> cases{{0, 0.3f, 0.291666657f}, {1, 1.5f, 1.5f},           {3, 2.0f, 2.0f},
                            {7, 1.7f, 1.0f},         {10, -0.2f, -0.2f},        {8, 0.0f, 1e-18f},
                            {8, 2.0f, 1.0f},         {11, -0.5f, -0.5f},        {18, 0.525f, 0.52f},
                            {19, -0.5f, -0.5f},      {20, 0.526f, 0.525000036f}};

    for (int index = 0; index < count; ++index)
        cases.push_back({index, 0.25f, 0.25f});

    Instrument plugin;
    auto expected = defaults;
    ASSERT_EQ(plugin.values(), expected);

    for (const auto& c : cases)
    {
        plugin.set(c.index, c.sent);
        expected[static_cast<std::size_t>(c.index)] = c.stored;
        ASSERT_EQ(plugin.values(), expected) << "parameter " << c.index << " at " << c.sent;
    }

    EXPECT_TRUE(plugin.automation.empty()) << "the host's own changes must not come back to it";
}

TEST(Parameter, UnknownIndicesAndValuesThatAreNotFiniteChangeNothing)
{
    Instrument plugin;

    for (const int index : {-1, count})
    {
        plugin.set(index, 0.1f);
        EXPECT_EQ(plugin.get(index), 0.5f);
    }

    for (int index = 0; index < count; ++index)
        for (const float value : {NAN, INFINITY, -INFINITY})
            plugin.set(index, value);

    EXPECT_EQ(plugin.values(), defaults);
}

TEST(Parameter, WildValuesNeitherHangNorPoisonTheRendering)
{
    Instrument plugin;
    plugin.prepare(44100, 512);
    plugin.send(std::array{noteOn(0, 127), noteOn(0, 0), host::MidiEvent{0, 0xE0, 127, 127}});

    for (const float wild : {FLT_MAX, -FLT_MAX, 1e6f, -1e6f, FLT_TRUE_MIN})
    {
        for (int index = 0; index < count; ++index)
            plugin.set(index, wild);

        // The loop above has overwritten the types too, so the filters are switched on again to be
        // part of what is tested.
        for (const auto& filter : filters)
            plugin.set(filter.type, lowPass);

        EXPECT_LT(peak(plugin.render(5000)[0]), INFINITY) << wild;
    }
}

// The sanitizers are the real judges here.
TEST(Parameter, ChangesAndRestoresMayRaceWithRendering)
{
    Instrument plugin;
    const auto initialState = plugin.saveState();
    plugin.prepare(44100, 64);
    std::atomic<int> changes = 0, restores = 0;

    // The callback lock is not fair, so a thread that never rests would starve the others.
    const auto pause = [] { std::this_thread::sleep_for(std::chrono::milliseconds(1)); };

    // Both threads are declared after what they use, so that they are stopped and joined before
    // the plugin and the counters go.
    const std::jthread automation(
        [&](std::stop_token stop)
        {
            // The values run from 1/11 to 10/11. With 21 parameters and ten values, 210 changes
            // bring each pair once.
            for (; !stop.stop_requested(); ++changes, pause())
                plugin.set(changes % count, static_cast<float>(changes % 10 + 1) / 11);
        });

    const std::jthread project(
        [&](std::stop_token stop)
        {
            for (; !stop.stop_requested(); ++restores, pause())
                plugin.restoreState(restores % 2 == 0 ? plugin.saveState() : initialState);
        });

    // The counts keep the loop going until both threads have had their turns, however slow the
    // machine is.
    for (int block = 0; block < 500 || changes < 500 || restores < 50; ++block, pause())
    {
        if (block % 50 == 0)
            plugin.prepare(block % 100 == 0 ? 48000 : 44100, 64);

        ASSERT_LT(peak(plugin.render(64, {noteOn(7, 30 + block % 60)})[0]), INFINITY);
    }
}
