#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/render/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace tarsel {

/// How the logical screen lies in an output of any shape: as large as fits, centred between bars.
struct Viewport {
  float pixelsPerUnit = 1;
  Vec2 topLeft;  // pixels
  Vec2 screenSize;

  static Viewport Fit(Vec2 screenSize, Vec2 outputPixels);
  Vec2 ToPixels(Vec2 point) const {
    return topLeft + Vec2{point.x, screenSize.y - point.y} * pixelsPerUnit;
  }
  Vec2 ToScreen(Vec2 pixel) const {
    const Vec2 point = (pixel - topLeft) / pixelsPerUnit;
    return {point.x, screenSize.y - point.y};
  }
};

/// Draws lists through SDL, keeping the textures that were drawn lately. It must not outlive the
/// SDL renderer.
class Renderer {
 public:
  explicit Renderer(SDL_Renderer* target);

  void Draw(const DrawList& list, const Viewport& viewport);
  /// For when the device has lost them.
  void ForgetTextures() { uploads_.clear(); }

 private:
  struct TextureDeleter {
    void operator()(SDL_Texture* texture) const;
  };
  struct Upload {
    std::unique_ptr<SDL_Texture, TextureDeleter> texture;
    std::uint64_t revision = 0;
    std::uint64_t lastDrawn = 0;
    size_t bytes = 0;
    bool opaque = false;
  };

  const Upload& Uploaded(const DrawList::Style& style);
  void Fill(Upload& upload, const Bitmap& bitmap, bool smooth);
  /// Whether the quad hides all of `screen`.
  bool Covers(const DrawList::Style& style, const DrawList::Vertex* quad, const Rect& screen);
  void DrawBatch(const DrawList::Style& style, const DrawList::Vertex* vertices, int quads,
                 const Viewport& viewport);
  void DrawTriangles(SDL_Texture* texture, const DrawList::Vertex* vertices, const int* indices,
                     int count);
  void DrawInSoftware(SDL_Texture* texture, const DrawList::Vertex* quad);
  void DropOldTextures(size_t budgetBytes);

  SDL_Renderer* target_;
  bool isSoftware_ = false;
  std::map<std::pair<const Texture*, int>, Upload> uploads_;
  std::vector<DrawList::Vertex> vertices_;
  std::vector<int> indices_;
  std::uint64_t frame_ = 0;
};

}  // namespace tarsel
