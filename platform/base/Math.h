/*
 * Supplies the value types for points, rectangles, insets and colours, with the arithmetic that
 * layout, drawing and animation share. The types are plain aggregates, so brace initialisation
 * depends on the order of their fields. Rect builds its overlap test from Intersection, Between
 * and IsEmpty, and the Lerp overloads for Vec2 and Color go through the one for float.
 */
#pragma once

#include <algorithm>
#include <boost/describe/class.hpp>
#include <cmath>
#include <numbers>

namespace tarsel {

/// A point or extent in screen units; y points up.
struct Vec2 {
  float x = 0;
  float y = 0;

  float Length() const { return std::hypot(x, y); }
  friend constexpr bool operator==(Vec2, Vec2) = default;
  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
  // Multiplies axis by axis, as for a scale; this is not a dot product.
  friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
  friend constexpr Vec2 operator*(float k, Vec2 a) { return a * k; }
  friend constexpr Vec2 operator/(Vec2 a, float k) { return {a.x / k, a.y / k}; }
  constexpr Vec2& operator+=(Vec2 b) { return *this = *this + b; }
  constexpr Vec2& operator-=(Vec2 b) { return *this = *this - b; }
};
// Code that walks the described members sees just the fields listed here, so a new field must be
// added to the list too.
BOOST_DESCRIBE_STRUCT(Vec2, (), (x, y))

/// An upright rectangle; (x, y) is its bottom left corner.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  // Does not sort the corners: if max lies below min, the size comes out negative, which IsEmpty
  // reports as empty.
  static constexpr Rect Between(Vec2 min, Vec2 max) {
    return {min.x, min.y, max.x - min.x, max.y - min.y};
  }
  constexpr Vec2 Min() const { return {x, y}; }
  constexpr Vec2 Max() const { return {x + width, y + height}; }
  constexpr Vec2 Size() const { return {width, height}; }
  constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
  constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }
  constexpr bool Contains(Vec2 p) const {
    // The left and bottom edges belong to the rectangle, the right and top ones do not, so a point
    // on the border of two neighbours falls in just one of them.
    return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
  }
  constexpr Rect Intersection(const Rect& other) const {
    // For x from 0 to 10 and from 20 to 30, this gives x = 20 and a width of 10 - 20 = -10, which
    // is empty. Rectangles that merely touch get a width of 0 and do not overlap.
    return Between({std::max(x, other.x), std::max(y, other.y)},
                   {std::min(Max().x, other.Max().x), std::min(Max().y, other.Max().y)});
  }
  constexpr bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// Distances inward from the four edges of a rectangle.
struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  friend constexpr bool operator==(const Insets&, const Insets&) = default;
};

/// Channels run from 0 to 1; alpha is not premultiplied.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  friend constexpr bool operator==(const Color&, const Color&) = default;
  // Tints channel by channel, alpha included; the default opaque white changes nothing.
  friend constexpr Color operator*(Color p, Color q) {
    return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a};
  }
};
BOOST_DESCRIBE_STRUCT(Color, (), (r, g, b, a))

inline constexpr float kPi = std::numbers::pi_v<float>;

constexpr float Radians(float degrees) { return degrees * kPi / 180; }
constexpr float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }
inline float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }

/// `t` is not clamped, so that eases can overshoot.
constexpr float Lerp(float a, float b, float t) { return t == 1 ? b : a + (b - a) * t; }
// At t = 1 each axis is exactly b, free of rounding; from 0 to 10, t = 1.1 gives 11.
constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)}; }
constexpr Color Lerp(Color p, Color q, float t) {
  return {Lerp(p.r, q.r, t), Lerp(p.g, q.g, t), Lerp(p.b, q.b, t), Lerp(p.a, q.a, t)};
}

}  // namespace tarsel
