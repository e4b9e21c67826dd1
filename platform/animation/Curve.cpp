/*
 * Evaluates a keyed curve by finding the two keys around a time and blending their values and
 * slopes.
 */
#include "platform/animation/Curve.h"

#include <algorithm>

namespace tarsel {

float Curve::Evaluate(float time) const {
  if (keys.empty()) return time;
  const auto after = std::ranges::upper_bound(keys, time, {}, &CurveKey::time);
  if (after == keys.begin()) return keys.front().value;
  if (after == keys.end()) return keys.back().value;
  const CurveKey& before = *(after - 1);
  const float span = after->time - before.time;
  const float t = (time - before.time) / span;
  const float rest = 1 - t;
  // Cubic Hermite blend; the slopes are per unit of time, so `span` scales them to the 0..1 range
  // of `t`.
  return rest * rest * ((1 + 2 * t) * before.value + t * span * before.outTangent) +
         t * t * ((3 - 2 * t) * after->value - rest * span * after->inTangent);
}

}  // namespace tarsel
