#pragma once

#include "platform/base/Math.h"

namespace tarsel {

/// An affine map of the plane: the images of the two axes and of the origin.
struct Transform {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  /// Scales, then turns counter-clockwise, then moves.
  static Transform Of(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cos = std::cos(Radians(degrees));
    const float sin = std::sin(Radians(degrees));
    return {Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y, position};
  }

  Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  Vec2 Apply(Vec2 point) const { return Direction(point) + origin; }
  float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

  /// The point that maps to `point`; zero when the map has collapsed the plane.
  Vec2 Unapply(Vec2 point) const {
    const float det = Determinant();
    if (det == 0) return {};
    const Vec2 p = point - origin;
    return {(p.x * yAxis.y - p.y * yAxis.x) / det, (p.y * xAxis.x - p.x * xAxis.y) / det};
  }

  /// The upright box around the image of `rect`.
  Rect Bounds(const Rect& rect) const {
    const Vec2 half{std::abs(xAxis.x) * rect.width + std::abs(yAxis.x) * rect.height,
                    std::abs(xAxis.y) * rect.width + std::abs(yAxis.y) * rect.height};
    const Vec2 center = Apply(rect.Center());
    return Rect::Between(center - half / 2, center + half / 2);
  }

  friend Transform operator*(const Transform& outer, const Transform& inner) {
    return {outer.Direction(inner.xAxis), outer.Direction(inner.yAxis), outer.Apply(inner.origin)};
  }
};

}  // namespace tarsel
