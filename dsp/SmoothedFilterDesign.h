#pragma once

#include "dsp/Coefficients.h"
#include "dsp/Filter.h"

#include <algorithm>

namespace Dsp
{

/** A filter whose settings glide linearly to each new target.

    The settings move, not the coefficients: those are designed afresh for every sample of a glide.
    A new target starts a full-length glide from the point reached.
*/
template <class Design, std::size_t numChannels, class State>
class SmoothedFilterDesign final : public Filter
{
public:
    explicit SmoothedFilterDesign(int transitionSamples) : glideSamples(transitionSamples) {}

    void setParams(const Params& params) override
    {
        target = params;
        targetCoefficients = Design::design(target);

        if (hasParams)
            remainingSamples = glideSamples;
        else
            current = target;

        hasParams = true;
    }

    void process(int numSamples, float* const* channels) override
    {
        const int glidingSamples = std::min(numSamples, remainingSamples);

        if (glidingSamples > 0)
            glide(glidingSamples, channels);

        for (int i = glidingSamples; i < numSamples; ++i)
            filterFrame(channels, i, targetCoefficients);
    }

private:
    void glide(int numSamples, float* const* channels)
    {
        Params step;
        for (std::size_t entry = 0; entry < step.size(); ++entry)
            step[entry] = (target[entry] - current[entry]) / remainingSamples;

        for (int i = 0; i < numSamples; ++i)
        {
            for (std::size_t entry = 0; entry < step.size(); ++entry)
                current[entry] += step[entry];

            filterFrame(channels, i, Design::design(current));
        }

        remainingSamples -= numSamples;

        // Shed the rounding that the steps have gathered.
        if (remainingSamples == 0)
            current = target;
    }

    // Each sample waits for the one before it, so the channels run side by side for the price of one.
    void filterFrame(float* const* channels, int i, const Coefficients& coefficients)
    {
        for (std::size_t channel = 0; channel < numChannels; ++channel)
            channels[channel][i] = states[channel].process(channels[channel][i], coefficients);
    }

    const int glideSamples;
    int remainingSamples = 0;
    bool hasParams = false;
    Params current{}, target{};
    Coefficients targetCoefficients;
    std::array<State, numChannels> states;
};

} // namespace Dsp
