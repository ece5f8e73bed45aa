#pragma once

#include "dsp/Filter.h"
#include "engine/Encodings.h"

#include <memory>

/** From the parameters of a filter slot to the filter and its settings. Never called while rendering. */
namespace mivane
{

inline constexpr int numFilterChannels = 2;

/** A filter without settings yet. Null for FilterType::none, and when memory has run out. */
std::unique_ptr<Dsp::Filter> makeFilter(FilterType type);

/** The cutoff is a fraction of the Nyquist frequency, at least 22 Hz; Q is four times the resonance. */
Dsp::Params makeFilterParams(double sampleRateHz, float cut, float res);

} // namespace mivane
