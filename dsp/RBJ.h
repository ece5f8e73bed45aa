#pragma once

#include "dsp/Coefficients.h"
#include "dsp/Params.h"

/** Biquad designs from the RBJ Audio EQ Cookbook: pure functions, for any thread. With

        w0 = 2 pi f0 / Fs        alpha = sin w0 / (2 Q)

    all three share the denominator (1 + alpha, -2 cos w0, 1 - alpha).
*/
namespace Dsp::RBJ
{

// A pole pair on the unit circle never decays, so stay just below Nyquist.
inline constexpr double maxFrequencyPerSampleRate = 0.4995;

// A Q of 0 divides by zero, and a negative one puts the poles outside the unit circle.
inline constexpr double minQ = 4.0 * 1e-18f;

namespace Design
{

/** Numerator (1 - cos w0) (1/2, 1, 1/2). */
struct LowPass
{
    static Coefficients design(const Params& params);
};

/** Numerator (1 + cos w0) (1/2, -1, 1/2). */
struct HighPass
{
    static Coefficients design(const Params& params);
};

/** Numerator Q alpha (1, 0, -1): constant skirt gain, so the gain at the centre is Q. */
struct BandPass1
{
    static Coefficients design(const Params& params);
};

} // namespace Design
} // namespace Dsp::RBJ
