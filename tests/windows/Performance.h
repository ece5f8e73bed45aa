#pragma once

#include "tests/support/Parameters.h"
#include "tools/Plugin.h"

#include <algorithm>
#include <random>

/** Some seconds of chords, pitch bends and automation, the same on every platform: both channels of
    each block, one after the other. The settings that it ends on stay in the plug-in.
*/
inline host::Samples perform(host::Plugin& plugin, bool withFilters)
{
    constexpr int blockSamples = 480, numBlocks = 300;
    std::mt19937 random;
    const auto below = [&](int limit) { return static_cast<int>(random() % static_cast<unsigned>(limit)); };
    host::Samples recording;

    // Each type on one oscillator, and a low-pass over the mix.
    for (std::size_t slot = 0; withFilters && slot < parameters::filters.size(); ++slot)
        plugin.set(parameters::filters[slot].type, parameters::choices[1 + slot % 3]);

    plugin.prepare(48000, blockSamples);

    for (int block = 0; block < numBlocks; ++block)
    {
        const int index = below(parameters::count);
        const auto isType = [index](const auto& filter) { return filter.type == index; };

        if (std::ranges::none_of(parameters::filters, isType))
            plugin.set(index, static_cast<float>(1 + below(1000)) / 1000);

        const std::vector<host::MidiEvent> events{{below(blockSamples), 0x90, 36 + below(48), below(128)},
                                                  {below(blockSamples), 0x80, 36 + below(48), 0},
                                                  {below(blockSamples), 0xE0, below(128), below(128)}};

        for (const auto& channel : plugin.render(blockSamples, events))
            recording.insert(recording.end(), channel.begin(), channel.end());
    }

    return recording;
}
