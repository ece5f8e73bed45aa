/*
 * Builds the smoothed low-pass, high-pass or band-pass filter that a type selects, and separately
 * turns a sample rate, a cutoff and a resonance into the parameters to set on it.
 */
#include "engine/FilterFactory.h"

#include "dsp/DirectFormII.h"
#include "dsp/RBJ.h"
#include "dsp/SmoothedFilterDesign.h"

#include <new>

namespace mivane
{
namespace
{

// About 93 ms at 44.1 kHz. The glide is counted in samples, so it shortens as the rate rises.
constexpr int glideSamples = 4096;
constexpr float minCutoffHz = 22;
constexpr double qAtFullResonance = 4;

static_assert(Dsp::RBJ::minQ == limitResonance(0) * qAtFullResonance,
              "The designs' lowest Q is the one that a resonance of 0 gives");

template <class Design>
std::unique_ptr<Dsp::Filter> makeSmoothed()
{
    // An exception would unwind into the host; an empty slot only leaves the sound unfiltered.
    using Smoothed = Dsp::SmoothedFilterDesign<Design, numFilterChannels, Dsp::DirectFormII>;
    return std::unique_ptr<Dsp::Filter>(new (std::nothrow) Smoothed(glideSamples));
}

} // namespace

std::unique_ptr<Dsp::Filter> makeFilter(FilterType type)
{
    switch (type)
    {
        case FilterType::lowPass:
            return makeSmoothed<Dsp::RBJ::Design::LowPass>();
        case FilterType::highPass:
            return makeSmoothed<Dsp::RBJ::Design::HighPass>();
        case FilterType::bandPass:
            return makeSmoothed<Dsp::RBJ::Design::BandPass1>();
        case FilterType::none:
            break;
    }

    return nullptr;
}

Dsp::Params makeFilterParams(double sampleRateHz, float cut, float res)
{
    Dsp::Params params{};
    params[Dsp::sampleRateEntry] = sampleRateHz;
    // The floor also catches a zero or negative cutoff and a sample rate of 0. At 44100 Hz, a
    // cutoff of 0.5 gives 11025 Hz, and 0 gives 22 Hz.
    params[Dsp::frequencyEntry] = std::max(static_cast<float>(sampleRateHz * 0.5 * cut), minCutoffHz);
    params[Dsp::qEntry] = res * qAtFullResonance;
    return params;
}

} // namespace mivane
