/*
 * Checks designed coefficients by working out the filter's gain at single frequencies, without
 * running any audio through it.
 */
#include "dsp/RBJ.h"

#include <gtest/gtest.h>

#include <complex>
#include <numbers>

using namespace Dsp::RBJ::Design;

namespace
{

constexpr double rate = 48000;

// Evaluates the transfer function on the unit circle, where z is a delay of one sample: 1 at 0 Hz
// and -1 at half the rate. The leading 1.0 below the line means that the coefficients come already
// divided by a0.
double gainAt(double hz, const Dsp::Coefficients& c)
{
    const auto z = std::polar(1.0, -2 * std::numbers::pi * hz / rate);
    return std::abs((c.b0 + c.b1 * z + c.b2 * z * z) / (1.0 + c.a1 * z + c.a2 * z * z));
}

} // namespace

TEST(Design, PassesItsBandAndPeaksAtQ)
{
    const std::tuple<Dsp::Coefficients, double, double> cases[]{{LowPass::design({rate, 1000, 4}), 1, 0},
                                                                {HighPass::design({rate, 1000, 4}), 0, 1},
                                                                {BandPass1::design({rate, 1000, 4}), 0, 0}};

    for (const auto& [coefficients, atZero, atNyquist] : cases)
    {
        EXPECT_NEAR(gainAt(0, coefficients), atZero, 1e-9);
        EXPECT_NEAR(gainAt(1000, coefficients), 4, 1e-9);
        EXPECT_NEAR(gainAt(rate / 2, coefficients), atNyquist, 1e-9);
    }
}

TEST(Design, LimitsTheFrequencyAndQ)
{
    // The design is asked for 24000 Hz but has to peak at 0.4995 * 48000 = 23976 Hz, the highest
    // frequency it may use.
    EXPECT_NEAR(gainAt(0.4995 * rate, BandPass1::design({rate, rate / 2, 4})), 4, 1e-6);

    for (const double q : {0.0, -1.0})
        EXPECT_EQ(LowPass::design({rate, 1000, q}).b0, LowPass::design({rate, 1000, 4.0 * 1e-18f}).b0);
}
