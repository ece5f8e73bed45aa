#pragma once

namespace Dsp
{

/** A biquad, normalised so that a0 is 1:

        H(z) = (b0 + b1 z^-1 + b2 z^-2) / (1 + a1 z^-1 + a2 z^-2)
*/
struct Coefficients
{
    double b0 = 0, b1 = 0, b2 = 0;
    double a1 = 0, a2 = 0;
};

} // namespace Dsp
