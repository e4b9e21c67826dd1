#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/Texture.h"

namespace tarsel {

/// One frame's picture as batches of quads, bottom first. Two equal lists draw the same.
struct DrawList {
  struct Vertex {
    Vec2 position;  // screen units
    Rgba color;
    Vec2 uv;  // y up
    friend bool operator==(const Vertex&, const Vertex&) = default;
  };
  struct Style {
    const Texture* texture = nullptr;  // good until the next frame runs
    std::uint64_t revision = 0;
    int shrink = 0;  // how often the texture is halved
    bool additive = false;
    Rect clip;
    friend bool operator==(const Style&, const Style&) = default;
  };
  struct Batch {
    Style style;
    int quads = 0;
    friend bool operator==(const Batch&, const Batch&) = default;
  };

  std::vector<Vertex> vertices;  // four to a quad
  std::vector<Batch> batches;

  /// Replaces the list by the scene as it stands.
  void Record(float pixelsPerUnit);
  friend bool operator==(const DrawList&, const DrawList&) = default;
};

}  // namespace tarsel
