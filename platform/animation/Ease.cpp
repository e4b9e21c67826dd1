/*
 * Turns linear progress into eased progress. Eased picks a basic shape that starts slowly, and Out
 * and InOut derive the other variants from it by mirroring.
 */
#include "platform/animation/Ease.h"

#include "platform/base/Math.h"

namespace tarsel {
namespace {

using Shape = float (*)(float);

float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Sine(float t) { return 1 - std::cos(t * kPi / 2); }

float Back(float t) {
  constexpr float kOvershoot = 1.70158f;
  // Below 0 until t is about 0.63, with its lowest point near -0.1 at t = 0.42.
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// A fall and three rebounds, each a quarter as high as the one before.
float Bounce(float t) {
  // The fall is 1 wide and the rebounds 1, 0.5 and 0.25, which makes 2.75. At t = 0.5, x is 1.375
  // and the first rebound gives 0.766.
  const float x = t * 2.75f;
  const auto arc = [x](float middle, float dip) { return (x - middle) * (x - middle) + 1 - dip; };
  if (x < 1) return x * x;
  if (x < 2) return arc(1.5f, 1.f / 4);
  if (x < 2.5f) return arc(2.25f, 1.f / 16);
  return arc(2.625f, 1.f / 64);
}

float Out(Shape in, float t) { return 1 - in(1 - t); }
// Each half runs the shape at double speed and half height: Quad at 0.25 gives 0.5 * 0.5 / 2 =
// 0.125.
float InOut(Shape in, float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

}  // namespace

float Eased(Ease ease, float t) {
  // Makes the ends exactly 0 and 1, free of rounding in the shapes.
  if (t <= 0 || t >= 1) return Clamp01(t);
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return Quad(t);
    case Ease::OutQuad:
      return Out(Quad, t);
    case Ease::InOutQuad:
      return InOut(Quad, t);
    case Ease::InCubic:
      return Cubic(t);
    case Ease::OutCubic:
      return Out(Cubic, t);
    case Ease::InOutCubic:
      return InOut(Cubic, t);
    case Ease::InSine:
      return Sine(t);
    case Ease::OutSine:
      return Out(Sine, t);
    case Ease::InOutSine:
      return InOut(Sine, t);
    case Ease::InBack:
      return Back(t);
    case Ease::OutBack:
      return Out(Back, t);
    case Ease::OutBounce:
      return Bounce(t);
  }
  return t;
}

}  // namespace tarsel
