/*
 * Fills the area around a round hole with a ring of 96 quads, two triangles each, so a caller can
 * animate the hole just by changing its radius.
 */
#include "meta/daily/calendar/CircularReveal.h"

#include "platform/render/Canvas.h"

namespace tarsel {
namespace {

constexpr int kSegments = 96;

Vec2 Direction(int segment) {
  // The modulo takes segment 96 back to angle 0, so the last quad ends exactly where the first
  // began and no seam shows.
  const float angle = 2 * kPi * static_cast<float>(segment % kSegments) / kSegments;
  return {std::cos(angle), std::sin(angle)};
}

}  // namespace

TARSEL_COMPONENT(CircularReveal);

// A ring wide enough to reach past every corner, clipped to the rectangle.
void CircularReveal::Draw(Canvas& canvas) {
  const float reach = radius_ + center_.Length() + canvas.rect.Size().Length();
  canvas.clip = canvas.clip.Intersection(Object()->WorldRect());
  for (int i = 0; i < kSegments; ++i) {
    const Vec2 from = Direction(i);
    const Vec2 to = Direction(i + 1);
    const Vec2 inner = center_ + from * radius_;
    const Vec2 outer = center_ + to * reach;
    canvas.Triangle(nullptr, {inner, center_ + from * reach, outer}, Color());
    canvas.Triangle(nullptr, {inner, outer, center_ + to * radius_}, Color());
  }
}

}  // namespace tarsel
