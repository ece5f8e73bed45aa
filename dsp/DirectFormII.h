#pragma once

#include "dsp/Coefficients.h"

namespace Dsp
{

/** One channel of a biquad in Direct Form II, computed in double precision:

        w[n] = x[n] - a1 w[n-1] - a2 w[n-2]
        y[n] = b0 w[n] + b1 w[n-1] + b2 w[n-2]
*/
class DirectFormII
{
public:
    float process(float x, const Coefficients& c)
    {
        const double w = x - c.a1 * s1 - c.a2 * s2;
        const double y = c.b0 * w + c.b1 * s1 + c.b2 * s2;
        s2 = s1;
        s1 = w;
        return static_cast<float>(y);
    }

private:
    double s1 = 0, s2 = 0;
};

} // namespace Dsp
