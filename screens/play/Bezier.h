#pragma once

#include <array>

#include "platform/base/Math.h"

namespace tarsel {

// A cubic curve whose control points are given as offsets from its two ends.
class Bezier {
 public:
  Bezier() = default;
  Bezier(Vec2 v0, Vec2 v1, Vec2 v2, Vec2 v3) : p0(v0), p1(v1), p2(v2), p3(v3) {}

  // The start at t = 0, the end at t = 1; t is not clamped.
  Vec2 GetPointAtTime(float t);

  Vec2 p0;  // start
  Vec2 p1;  // first control point, from p0
  Vec2 p2;  // second control point, from p3
  Vec2 p3;  // end

 private:
  void CheckConstant();
  void SetConstant();

  std::array<Vec2, 4> cachedPoints{};  // the points that the coefficients belong to
  Vec2 cubic;
  Vec2 quadratic;
  Vec2 linear;
};

}  // namespace tarsel
