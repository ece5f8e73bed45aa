#pragma once

#include <array>

namespace mivane
{

/** One cycle of each waveform, shared by every voice of every instance.

    The first call of shared() builds them, from a voice's constructor and so before any block.
    They never change afterwards, and any thread may read them.
*/
class Wavetables
{
public:
    static constexpr int size = 128000;
    using Table = std::array<double, size>;

    static const Wavetables& shared();

    Table sine, triangle, saw, square;

private:
    Wavetables();
};

} // namespace mivane
