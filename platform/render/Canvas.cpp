/*
 * Turns the quads and triangles that a graphic draws in local coordinates into batches of a
 * DrawList. Quad and Triangle both end in Emit, which applies the canvas's current transform and
 * tint and records its clip and additive flag in the batch's style. Those public members must
 * therefore be set before a draw call.
 */
#include "platform/render/Canvas.h"

#include "platform/render/DrawList.h"

namespace tarsel {
namespace {

std::array<Vec2, 4> CornersOf(const Rect& rect) {
  return {rect.Min(), Vec2{rect.Max().x, rect.y}, rect.Max(), Vec2{rect.x, rect.Max().y}};
}

/// Smooth sampling shimmers once a pixel covers about two texels, so it gets a smaller copy first.
int ShrinkFor(float pixelsPerTexel) {
  // A texel that covers 0.2 pixels is doubled to 0.4 and then to 0.8, which gives 2 halvings.
  constexpr float kSmallestScale = 0.58f;
  constexpr int kMostHalvings = 4;
  int shrink = 0;
  for (; pixelsPerTexel < kSmallestScale && shrink < kMostHalvings; ++shrink) pixelsPerTexel *= 2;
  return shrink;
}

}  // namespace

float Canvas::PixelsPerLocalUnit() const {
  return pixelsPerUnit_ * std::sqrt(std::abs(transform.Determinant()));
}

void Canvas::Quad(const Texture* texture, const Rect& area, Color color, const Rect& uv) {
  if (area.IsEmpty() || !transform.Bounds(area).Overlaps(clip)) return;
  Emit(texture, CornersOf(area), CornersOf(uv), color);
}

void Canvas::Triangle(const Texture* texture, const std::array<Vec2, 3>& corners, Color color,
                      const std::array<Vec2, 3>& uvs) {
  // The repeated corner keeps four vertices to a quad; the quad's second triangle then has no
  // area.
  Emit(texture, {corners[0], corners[1], corners[2], corners[2]}, {uvs[0], uvs[1], uvs[2], uvs[2]},
       color);
}

void Canvas::Emit(const Texture* texture, const std::array<Vec2, 4>& corners,
                  const std::array<Vec2, 4>& uvs, Color color) {
  const Rgba rgba = Rgba::Of(color * tint);
  if (rgba.a == 0) return;

  DrawList::Style style{.texture = texture, .additive = additive, .clip = clip};
  if (texture) {
    style.revision = texture->revision;
    if (!texture->file.empty()) {
      const Vec2 texels = (uvs[2] - uvs[0]) * Vec2{static_cast<float>(texture->width),
                                                   static_cast<float>(texture->height)};
      // Compares diagonals: a whole 256 by 256 texture over 64 by 64 units gives 0.25. The floor
      // of 1 prevents a division by zero when the texture coordinates coincide.
      const float units = unitsPerTexel > 0
                              ? unitsPerTexel
                              : Distance(corners[2], corners[0]) / std::max(texels.Length(), 1.f);
      style.shrink = ShrinkFor(units * PixelsPerLocalUnit());
    }
  }
  // Only the last batch may grow, since joining an earlier one would change what lies on top.
  if (list_.batches.empty() || list_.batches.back().style != style)
    list_.batches.push_back({style});
  ++list_.batches.back().quads;
  for (size_t i = 0; i < corners.size(); ++i) {
    list_.vertices.push_back({transform.Apply(corners[i]), rgba, uvs[i]});
  }
}

}  // namespace tarsel
