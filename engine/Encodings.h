#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>

/** How settings travel as the floats that hosts automate and projects store.

    Pure functions, shared by the engine and the editor. Recorded automation and saved projects depend
    on every rounding in the decoders, so those must never change.
*/
namespace mivane
{

enum class WaveShape
{
    sine,
    triangle,
    saw,
    square
};

enum class FilterType
{
    none,
    lowPass,
    highPass,
    bandPass
};

/** The value of each of four choices: just above the threshold at which decodeChoice() finds it. */
inline constexpr std::array choiceValues{0.0f, 0.26f, 0.51f, 0.76f};

template <class Choice = int>
constexpr Choice decodeChoice(float value)
{
    return static_cast<Choice>(value > 0.75f ? 3 : value > 0.5f ? 2 : value > 0.25f ? 1 : 0);
}

/** Whole steps either side of zero: the values 0 to 1 span -reach to +reach, and others go on from there. */
struct StepEncoding
{
    int reach;
    int limit; // far beyond any use; keeps a wild value from overflowing the pitch

    /** The value must be finite. */
    int decode(float value) const
    {
        const float steps = std::floor(value * static_cast<float>(2 * reach)) - static_cast<float>(reach);
        return static_cast<int>(std::clamp(steps, static_cast<float>(-limit), static_cast<float>(limit)));
    }

    float encode(int steps) const
    {
        const auto nearest = static_cast<float>((steps + reach) / (2.0 * reach));

        // The nearest float may lie just below the step, where decode() would floor it to the one before.
        return decode(nearest) < steps ? std::nextafter(nearest, std::numeric_limits<float>::max()) : nearest;
    }
};

inline constexpr StepEncoding semitoneEncoding{.reach = 24, .limit = 120};
inline constexpr StepEncoding centEncoding{.reach = 100, .limit = 2400};

/** A cutoff as it is stored: a fraction of the Nyquist frequency. */
constexpr float limitCutoff(float value)
{
    return std::min(value, 1.0f);
}

/** A resonance as it is stored. The offset keeps a resonance of 0 from giving a Q of 0. */
constexpr float limitResonance(float value)
{
    return std::min(static_cast<float>(value + 1e-18), 1.0f);
}

} // namespace mivane
