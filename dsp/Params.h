#pragma once

#include <array>
#include <cstddef>

namespace Dsp
{

/** The settings of a filter. The designs read the three named entries; the others stay 0. */
using Params = std::array<double, 8>;

inline constexpr std::size_t sampleRateEntry = 0; // Hz
inline constexpr std::size_t frequencyEntry = 1;  // Hz: the cutoff, or the centre of a band
inline constexpr std::size_t qEntry = 2;

} // namespace Dsp
