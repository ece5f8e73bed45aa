/*
 * Loads the built module and wraps an instance of it for the tests, with helpers that judge
 * rendered samples. Instances share the one loaded module and take their calls, such as dispatch
 * and get, from host::Plugin.
 */
#pragma once

#include "tests/support/Parameters.h"
#include "tools/Plugin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using host::noteOff;
using host::noteOn;

inline const host::Module& builtModule()
{
    /* Loaded on first use and kept until the program exits, whichever test asks first. */
    static const host::Module module(MODULE_PATH);
    return module;
}

/** A new instance of the real module, not yet resumed. */
struct Instrument : host::Plugin
{
    Instrument() : Plugin(builtModule().entry()) {}

    parameters::Values values()
    {
        parameters::Values all{};

        for (int index = 0; float& value : all)
            value = get(index++);

        return all;
    }

    bool arrangeSpeakers(int numInputs, int numOutputs)
    {
        const auto typeOf = [](int count)
        { return count == 1 ? Vst2::kSpeakerArrMono : Vst2::kSpeakerArrStereo; };
        /* The inputs travel in the value argument, the outputs in the pointer. A count of 3 is
           labelled stereo too, but the number beside the label stays 3. */
        Vst2::VstSpeakerArrangement in{typeOf(numInputs), numInputs, {}},
            out{typeOf(numOutputs), numOutputs, {}};
        return dispatch(Vst2::effSetSpeakerArrangement, 0, reinterpret_cast<intptr_t>(&in), &out) != 0;
    }
};

/** Infinite when a sample is not a number. */
inline float peak(const host::Samples& samples)
{
    float highest = 0;

    /* Infinity sticks, since no later sample is greater. */
    for (const float sample : samples)
        highest = std::isnan(sample) ? INFINITY : std::max(highest, std::abs(sample));

    return highest;
}

/* The comparison is written as a negated <=, so that a NaN on either side fails at any tolerance. */
inline testing::AssertionResult sameSamples(const host::Samples& actual, const host::Samples& expected,
                                            float tolerance = 0)
{
    if (actual.size() != expected.size())
        return testing::AssertionFailure() << actual.size() << " samples, not " << expected.size();

    for (std::size_t i = 0; i < actual.size(); ++i)
        if (!(std::abs(actual[i] - expected[i]) <= tolerance))
            return testing::AssertionFailure()
                   << "sample " << i << " is " << actual[i] << ", not " << expected[i];

    return testing::AssertionSuccess();
}
