#pragma once

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/random/Random.h"

namespace tarsel {

/// Rounds down, and stops at the ends of the range that a score can hold.
inline int FloorScore(double value) {
  return static_cast<int>(std::clamp<double>(std::floor(value), INT_MIN, INT_MAX));
}

/// Single precision, like every score factor of the robots.
inline float Scaled(double score, float factor) { return static_cast<float>(score) * factor; }

/// A random multiple of the score between the two factors, rounded down.
inline int DrawShare(double score, float low, float high) {
  return FloorScore(Scaled(score, Random::Range(low, high)));
}

}  // namespace tarsel
