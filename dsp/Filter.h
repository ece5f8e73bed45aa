#pragma once

#include "dsp/Params.h"

namespace Dsp
{

/** A filter that works in place on a fixed number of channels.

    It never allocates and never locks: its owner keeps setParams(), which any thread may call,
    from overlapping process() on the audio thread.
*/
class Filter
{
public:
    virtual ~Filter() = default;

    /** The first settings act at once; later ones are reached by a glide. */
    virtual void setParams(const Params& params) = 0;

    virtual void process(int numSamples, float* const* channels) = 0;
};

} // namespace Dsp
