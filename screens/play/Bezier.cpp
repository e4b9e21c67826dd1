/*
 * Evaluates the curve as a polynomial in t, recomputing the coefficients only when a point has
 * changed since the last call.
 */
#include "screens/play/Bezier.h"

namespace tarsel {

Vec2 Bezier::GetPointAtTime(float t) {
  CheckConstant();
  return p0 + (quadratic * (t * t) + cubic * (t * t * t) + linear * t);
}

void Bezier::CheckConstant() {
  const std::array points{p0, p1, p2, p3};
  if (points == cachedPoints) return;
  SetConstant();
  cachedPoints = points;
}

void Bezier::SetConstant() {
  // Offset to position: p0 = 10 and p1 = 5 put this control at 15.
  const Vec2 control1 = p0 + p1;
  const Vec2 control2 = p3 + p2;
  linear = 3 * (control1 - p0);
  quadratic = 3 * (control2 - control1) - linear;
  cubic = (p3 - p0) - linear - quadratic;
}

}  // namespace tarsel
