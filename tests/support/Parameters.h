#pragma once

#include <array>

/** The parameters as a host knows them, spelled out apart from the engine's table in order to check it. */
namespace parameters
{

inline constexpr int count = 21;

inline constexpr std::array detune{0, 1, 2}, shape{3, 4, 5}, fineTune{18, 19, 20};

struct FilterIndices
{
    int type, cut, res;
};

/** The oscillators' filters, then the global one. */
inline constexpr std::array<FilterIndices, 4> filters{{{9, 10, 11}, {12, 13, 14}, {15, 16, 17}, {6, 7, 8}}};
inline constexpr FilterIndices global = filters[3];

inline constexpr std::array choices{0.0f, 0.26f, 0.51f, 0.76f};
inline constexpr float lowPass = choices[1], saw = choices[2], square = choices[3];

using Values = std::array<float, count>;
inline constexpr Values defaults{0.5, 0.75, 1,   0, 0, 0,   0, 0.5, 1,   0,  0.5,
                                 1,   0,    0.5, 1, 0, 0.5, 1, 0.5, 0.5, 0.5};

} // namespace parameters
