#include "engine/Wavetables.h"

#include <cmath>
#include <cstddef>
#include <numbers>

namespace mivane
{
namespace
{

constexpr std::size_t cycle = Wavetables::size;
constexpr std::size_t halfCycle = cycle / 2;
constexpr std::size_t quarterCycle = cycle / 4;
constexpr double squareLevel = 0.99f;

/** Rises from -1 at entry 0 towards +1 at entry `length`. */
double ramp(std::size_t entry, std::size_t length)
{
    return (static_cast<double>(entry) / static_cast<double>(length) - 0.5) * 2;
}

double upAndDownRamp(std::size_t entry)
{
    return ramp(entry < halfCycle ? entry : cycle - 1 - entry, halfCycle);
}

} // namespace

const Wavetables& Wavetables::shared()
{
    static const Wavetables tables;
    return tables;
}

Wavetables::Wavetables()
{
    for (std::size_t i = 0; i < cycle; ++i)
    {
        sine[i] = std::sin(2 * std::numbers::pi * static_cast<double>(i) / cycle);

        // The ramps are rotated to start at 0 like the sine, so that a note begins without a click.
        triangle[i] = upAndDownRamp((i + quarterCycle) % cycle);
        saw[i] = ramp((i + halfCycle) % cycle, cycle);

        // The high half is two entries longer than the low one. That is part of the sound.
        square[i] = i <= halfCycle ? squareLevel : -squareLevel;
    }
}

} // namespace mivane
