/*
 * Turns filter settings into biquad coefficients in two steps. First placePoles() bounds the
 * frequency and Q and derives the terms that all three designs share; then each design supplies
 * its numerator, and withNumerator() divides by a0.
 */
#include "dsp/RBJ.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Dsp::RBJ::Design
{
namespace
{

struct Poles
{
    double q, cosW0, alpha;

    Coefficients withNumerator(double b0, double b1, double b2) const
    {
        const double a0 = 1 + alpha;
        return {b0 / a0, b1 / a0, b2 / a0, -2 * cosW0 / a0, (1 - alpha) / a0};
    }
};

Poles placePoles(const Params& params)
{
    const double sampleRateHz = params[sampleRateEntry];
    // At 44100 Hz the highest frequency is 0.4995 * 44100 = 22027.95 Hz; a higher setting is
    // designed as that one.
    const double frequencyHz = std::min(params[frequencyEntry], maxFrequencyPerSampleRate * sampleRateHz);
    const double q = std::max(params[qEntry], minQ);
    const double w0 = frequencyHz * (2 * std::numbers::pi) / sampleRateHz;
    return {q, std::cos(w0), std::sin(w0) / (2 * q)};
}

} // namespace

Coefficients LowPass::design(const Params& params)
{
    const auto poles = placePoles(params);
    const double gain = 1 - poles.cosW0;
    return poles.withNumerator(gain / 2, gain, gain / 2);
}

Coefficients HighPass::design(const Params& params)
{
    const auto poles = placePoles(params);
    const double gain = 1 + poles.cosW0;
    return poles.withNumerator(gain / 2, -gain, gain / 2);
}

Coefficients BandPass1::design(const Params& params)
{
    const auto poles = placePoles(params);
    // Since alpha is sin w0 / (2 Q), Q cancels and this is sin w0 / 2. It must be the bounded Q
    // that alpha was made with.
    const double gain = poles.q * poles.alpha;
    return poles.withNumerator(gain, 0, -gain);
}

} // namespace Dsp::RBJ::Design
