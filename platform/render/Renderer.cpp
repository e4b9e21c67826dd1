#include "platform/render/Renderer.h"

#include <SDL.h>

#include "platform/base/Log.h"
#include "platform/render/Bitmaps.h"

namespace tarsel {
namespace {

constexpr SDL_Color kBarColor{0x0B, 0x20, 0x29, 0xFF};
constexpr size_t kTextureBudgetBytes = size_t{48} << 20;

SDL_Rect PixelRect(const Rect& rect, const Viewport& viewport) {
  const Vec2 topLeft = viewport.ToPixels({rect.x, rect.Max().y});
  const Vec2 bottomRight = viewport.ToPixels({rect.Max().x, rect.y});
  const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
  return {whole(topLeft.x), whole(topLeft.y), whole(bottomRight.x) - whole(topLeft.x),
          whole(bottomRight.y) - whole(topLeft.y)};
}

}  // namespace

Viewport Viewport::Fit(Vec2 screenSize, Vec2 outputPixels) {
  const float scale = std::min(outputPixels.x / screenSize.x, outputPixels.y / screenSize.y);
  const Vec2 bars = (outputPixels - screenSize * scale) / 2;
  // The bottom left corner falls on a whole pixel, which the glyphs count from.
  const float bottom = std::round(outputPixels.y - bars.y);
  return {scale, {std::round(bars.x), bottom - screenSize.y * scale}, screenSize};
}

void Renderer::TextureDeleter::operator()(SDL_Texture* texture) const {
  SDL_DestroyTexture(texture);
}

void Renderer::Draw(const DrawList& list, const Viewport& viewport) {
  ++frame_;
  SDL_RenderSetClipRect(target_, nullptr);
  SDL_SetRenderDrawColor(target_, kBarColor.r, kBarColor.g, kBarColor.b, kBarColor.a);
  SDL_RenderClear(target_);
  const DrawList::Vertex* vertices = list.vertices.data();
  for (const auto& [style, quads] : list.batches) {
    DrawBatch(style, vertices, quads, viewport);
    vertices += std::ptrdiff_t{4} * quads;
  }
  DropOldTextures();
}

void Renderer::DrawBatch(const DrawList::Style& style, const DrawList::Vertex* vertices, int quads,
                         const Viewport& viewport) {
  const SDL_Rect clip = PixelRect(style.clip, viewport);
  if (SDL_RectEmpty(&clip)) return;
  SDL_RenderSetClipRect(target_, &clip);

  bool solid = true;
  vertices_.assign(vertices, vertices + std::ptrdiff_t{4} * quads);
  for (DrawList::Vertex& vertex : vertices_) {
    vertex.position = viewport.ToPixels(vertex.position);
    vertex.uv = {Clamp01(vertex.uv.x), Clamp01(1 - vertex.uv.y)};
    solid = solid && vertex.color.a == 255;
  }
  for (int quad = static_cast<int>(indices_.size()) / 6; quad < quads; ++quad) {
    for (const int corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(4 * quad + corner);
  }

  SDL_Texture* texture = nullptr;
  if (style.texture) {
    const Upload& upload = Uploaded(style);
    if (!upload.texture) return;
    texture = upload.texture.get();
    solid = solid && upload.opaque;
  }
  SDL_BlendMode blend = solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  if (style.additive) blend = SDL_BLENDMODE_ADD;
  texture ? SDL_SetTextureBlendMode(texture, blend) : SDL_SetRenderDrawBlendMode(target_, blend);

  const DrawList::Vertex& first = vertices_.front();
  constexpr int kStride = sizeof first;
  SDL_RenderGeometryRaw(target_, texture, &first.position.x, kStride,
                        reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.uv.x,
                        kStride, 4 * quads, indices_.data(), 6 * quads, sizeof(int));
}

const Renderer::Upload& Renderer::Uploaded(const DrawList::Style& style) {
  const Texture& source = *style.texture;
  Upload& upload = uploads_[{&source, style.shrink}];
  upload.lastDrawn = frame_;
  if (std::exchange(upload.revision, source.revision) == source.revision) return upload;
  Guarded([&] {
    if (source.file.empty()) return Fill(upload, source.generated, source.smooth);
    Fill(upload, LoadShrunk(source, style.shrink), source.smooth);
  });
  return upload;
}

void Renderer::Fill(Upload& upload, const Bitmap& bitmap, bool smooth) {
  upload.texture.reset(SDL_CreateTexture(target_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                         bitmap.width, bitmap.height));
  if (!upload.texture) throw std::runtime_error(std::string("no texture: ") + SDL_GetError());
  SDL_UpdateTexture(upload.texture.get(), nullptr, bitmap.pixels.data(), bitmap.width * 4);
  SDL_SetTextureScaleMode(upload.texture.get(),
                          smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  upload.bytes = bitmap.pixels.size() * sizeof(Rgba);
  upload.opaque = IsOpaque(bitmap);
}

void Renderer::DropOldTextures() {
  size_t bytes = 0;
  for (const auto& [key, upload] : uploads_) bytes += upload.bytes;
  while (bytes > kTextureBudgetBytes) {
    const auto oldest = std::ranges::min_element(
        uploads_, {}, [](const auto& entry) { return entry.second.lastDrawn; });
    if (oldest->second.lastDrawn == frame_) return;
    bytes -= oldest->second.bytes;
    uploads_.erase(oldest);
  }
}

}  // namespace tarsel
