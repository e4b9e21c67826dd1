#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Math.h"

namespace tarsel {

struct Texture;

/// A picture, cheap to copy; empty by default. Its pixels are read when it is first drawn.
class Sprite {
 public:
  Sprite() = default;
  /// "Sprites/Common/crown". Throws when it is missing.
  static Sprite Load(std::string_view path);
  /// Empty when it is missing.
  static Sprite Find(std::string_view path);
  /// A generated picture, row 0 at the top. Unless `smooth`, it is enlarged with hard edges.
  static Sprite FromPixels(int width, int height, const std::vector<Color>& pixels,
                           bool smooth = false);

  /// Repaints a generated picture, for every copy of it.
  void SetPixels(const std::vector<Color>& pixels);
  /// A pixel of a generated picture.
  Color Pixel(int column, int row) const;

  explicit operator bool() const { return texture_ != nullptr; }
  friend bool operator==(const Sprite&, const Sprite&) = default;
  /// Empty for a generated or empty sprite.
  std::string Path() const;
  Vec2 Size() const;
  const Texture* GetTexture() const { return texture_.get(); }

 private:
  std::shared_ptr<Texture> texture_;
};

}  // namespace tarsel
