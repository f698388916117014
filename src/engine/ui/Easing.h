// How the widgets ease: by the same share of the remaining way each second, whatever the frame rate.
#pragma once

#include <cmath>

namespace zyla {

// The share of the way to cover in aSeconds; aRate is the reciprocal of the time constant.
inline float EaseShare(float aRate, float aSeconds) { return 1 - std::exp(-aRate * aSeconds); }

}  // namespace zyla
