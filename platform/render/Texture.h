#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Math.h"

namespace tarsel {

/// Four bytes in the order of their names; alpha is not premultiplied.
struct Rgba {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  static Rgba Of(Color color) {
    const auto byte = [](float c) {
      return static_cast<std::uint8_t>(std::lround(Clamp01(c) * 255));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
  }
  friend bool operator==(const Rgba&, const Rgba&) = default;
};

/// Pixels row by row from the top.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<Rgba> pixels;

  Bitmap() = default;
  Bitmap(int width, int height, Rgba fill = {})
      : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

  Rgba& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  const Rgba& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

/// Where a sprite sits in a line of text, in em from the pen on the baseline.
struct InlineMetrics {
  Vec2 offset;
  float height = 0;
  float advance = 0;
};

/// What a sprite shows: a packaged file, or pixels held here.
struct Texture : std::enable_shared_from_this<Texture> {
  int width = 0;
  int height = 0;
  std::string path;
  std::filesystem::path file;
  Bitmap generated;
  Insets border;
  std::optional<InlineMetrics> inlineMetrics;
  bool smooth = true;
  /// Differs between any two textures, and changes with the pixels.
  std::uint64_t revision = NextRevision();

  static std::uint64_t NextRevision() {
    static std::uint64_t last = 0;
    return ++last;
  }
};

}  // namespace tarsel
