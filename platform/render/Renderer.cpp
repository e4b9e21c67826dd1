/*
 * Draws a DrawList with SDL and keeps a cache of uploaded textures. Draw looks for the topmost
 * batch that hides the whole screen, draws from there upwards with DrawBatch, and finally trims
 * the cache. Both the search and the drawing get their textures from Uploaded, which fills an
 * entry when its revision is out of date and marks it with the current frame. That mark is what
 * keeps DropOldTextures from removing anything in use. A software renderer takes its own path, one
 * quad at a time.
 */
#include "platform/render/Renderer.h"

#include <SDL.h>

#include "platform/base/Log.h"
#include "platform/render/Bitmaps.h"

namespace tarsel {
namespace {

constexpr SDL_Color kBarColor{0x0B, 0x20, 0x29, 0xFF};
/// Textures that are off the screen are kept while all of them would cover it this many times.
constexpr float kScreensOfTextures = 8;

// Rounds the edges and takes the size from their difference, so that rectangles sharing an edge
// meet without a gap. Spans 0 to 10.4 and 10.4 to 20.8 become 0 to 10 and 10 to 21; rounding the
// widths instead would end the second at 20.
SDL_Rect WholeRect(Vec2 topLeft, Vec2 bottomRight) {
  const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
  return {whole(topLeft.x), whole(topLeft.y), whole(bottomRight.x) - whole(topLeft.x),
          whole(bottomRight.y) - whole(topLeft.y)};
}

SDL_Rect PixelRect(const Rect& rect, const Viewport& viewport) {
  return WholeRect(viewport.ToPixels({rect.x, rect.Max().y}),
                   viewport.ToPixels({rect.Max().x, rect.y}));
}

/// Perhaps turned, but neither mirrored nor skewed. The corners, in pixels, run anticlockwise from
/// the bottom left.
bool IsPlainRectangle(const DrawList::Vertex* quad) {
  constexpr float kSkewTolerance = 0.01f;
  const Vec2 across = quad[2].position - quad[3].position;
  const Vec2 down = quad[0].position - quad[3].position;
  // The cross product is negative for a mirrored quad and zero for one without area, such as a
  // triangle with its repeated corner, so both fail the test below. For the rest, the dot product
  // may be at most a hundredth of it, which allows about half a degree of skew.
  const float area = across.x * down.y - across.y * down.x;
  return std::abs(across.x * down.x + across.y * down.y) < kSkewTolerance * area;
}

}  // namespace

// Takes the smaller of the two scales so that the whole screen fits. A screen of 200 by 100 units
// in 1000 by 1000 pixels gets scale 5 and bars of 250 pixels above and below, so its top left is
// at (0, 250).
Viewport Viewport::Fit(Vec2 screenSize, Vec2 outputPixels) {
  const float scale = std::min(outputPixels.x / screenSize.x, outputPixels.y / screenSize.y);
  const Vec2 bars = (outputPixels - screenSize * scale) / 2;
  // The bottom left corner falls on a whole pixel, which the glyphs count from.
  const float bottom = std::round(outputPixels.y - bars.y);
  return {scale, {std::round(bars.x), bottom - screenSize.y * scale}, screenSize};
}

Renderer::Renderer(SDL_Renderer* target) : target_(target) {
  SDL_RendererInfo info;
  // When the query fails, `info` is not read and the renderer counts as accelerated.
  isSoftware_ = SDL_GetRendererInfo(target, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

void Renderer::TextureDeleter::operator()(SDL_Texture* texture) const {
  SDL_DestroyTexture(texture);
}

void Renderer::Draw(const DrawList& list, const Viewport& viewport) {
  ++frame_;
  // Without a GPU every pixel counts, so what lies under a full-screen panel is left out.
  const Rect screen = Rect::Between({}, viewport.screenSize);
  // Starts past the last vertex and steps back four vertices a quad, in step with `batch`. After
  // the loop both stand at the first batch to draw, or at the very start when nothing covers the
  // screen.
  const DrawList::Vertex* vertices = list.vertices.data() + list.vertices.size();
  auto batch = list.batches.end();
  bool covered = false;
  while (!covered && batch != list.batches.begin()) {
    --batch;
    vertices -= std::ptrdiff_t{4} * batch->quads;
    // Only the first quad of a batch is tested; the others of that batch lie on top of it and are
    // drawn anyway.
    covered = Covers(batch->style, vertices, screen);
  }

  // A covering quad hides the screen but not the bars, so a screen that does not start at the
  // corner still needs the clear.
  if (!covered || viewport.topLeft != Vec2{}) {
    SDL_RenderSetClipRect(target_, nullptr);
    SDL_SetRenderDrawColor(target_, kBarColor.r, kBarColor.g, kBarColor.b, kBarColor.a);
    SDL_RenderClear(target_);
  }
  for (; batch != list.batches.end(); ++batch) {
    DrawBatch(batch->style, vertices, batch->quads, viewport);
    vertices += std::ptrdiff_t{4} * batch->quads;
  }
  const Vec2 pixels = viewport.screenSize * viewport.pixelsPerUnit;
  // The budget is in bytes: 1920 by 1080 pixels allow 8 * 2073600 * 4 = 66355200.
  DropOldTextures(static_cast<size_t>(kScreensOfTextures * pixels.x * pixels.y) * sizeof(Rgba));
}

bool Renderer::Covers(const DrawList::Style& style, const DrawList::Vertex* quad,
                      const Rect& screen) {
  // A level bottom edge and a vertical left edge are enough, because a transformed rectangle stays
  // a parallelogram. A triangle that passes has no width and so never equals the screen.
  const bool isUpright =
      quad[0].position.y == quad[1].position.y && quad[0].position.x == quad[3].position.x;
  const Rect shown = Rect::Between(quad[0].position, quad[2].position).Intersection(style.clip);
  return isUpright && shown == screen && quad->color.a == 255 && !style.additive &&
         (!style.texture || Uploaded(style).opaque);
}

void Renderer::DrawBatch(const DrawList::Style& style, const DrawList::Vertex* vertices, int quads,
                         const Viewport& viewport) {
  const SDL_Rect clip = PixelRect(style.clip, viewport);
  if (SDL_RectEmpty(&clip)) return;
  SDL_RenderSetClipRect(target_, &clip);

  bool solid = true;
  // Works on a copy, since the list is const and stays in screen units with y up. The buffer is a
  // member so that its memory is reused between batches.
  vertices_.assign(vertices, vertices + std::ptrdiff_t{4} * quads);
  for (DrawList::Vertex& vertex : vertices_) {
    vertex.position = viewport.ToPixels(vertex.position);
    // SDL counts texture rows from the top, hence the flip; its geometry call also rejects
    // coordinates outside 0 to 1.
    vertex.uv = {Clamp01(vertex.uv.x), Clamp01(1 - vertex.uv.y)};
    solid = solid && vertex.color.a == 255;
  }
  // The indices depend only on the quad's number, so they are kept and merely extended for a
  // larger batch. Quad 2 gets 8, 9, 10, 8, 10, 11.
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
  // Blending can be switched off only when every vertex and the texture are fully opaque.
  SDL_BlendMode blend = solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  if (style.additive) blend = SDL_BLENDMODE_ADD;
  // SDL takes the blend mode from the texture if there is one, and otherwise from the renderer.
  texture ? SDL_SetTextureBlendMode(texture, blend) : SDL_SetRenderDrawBlendMode(target_, blend);

  if (!isSoftware_) return DrawTriangles(texture, vertices_.data(), indices_.data(), 2 * quads);
  for (int quad = 0; quad < quads; ++quad) DrawInSoftware(texture, &vertices_[size_t{4} * quad]);
}

void Renderer::DrawTriangles(SDL_Texture* texture, const DrawList::Vertex* vertices,
                             const int* indices, int count) {
  constexpr int kStride = sizeof *vertices;
  // Two triangles share the four vertices of a quad, so there are 2 * count of them. A single
  // triangle still needs 4, because the indices 0, 2, 3 reach the last corner.
  SDL_RenderGeometryRaw(target_, texture, &vertices->position.x, kStride,
                        reinterpret_cast<const SDL_Color*>(&vertices->color), kStride,
                        &vertices->uv.x, kStride, std::max(2 * count, 4), indices, 3 * count,
                        sizeof(int));
}

// SDL's own rasteriser skews the texture of a large or enlarged triangle, and takes two triangles
// for an upright rectangle even when it is turned by a quarter. So rectangles are copied, and other
// shapes go one triangle at a time.
void Renderer::DrawInSoftware(SDL_Texture* texture, const DrawList::Vertex* quad) {
  if (!texture || !IsPlainRectangle(quad)) {
    DrawTriangles(texture, quad, &indices_[0], 1);
    DrawTriangles(texture, quad, &indices_[3], 1);
    return;
  }
  SDL_Point texels;
  SDL_QueryTexture(texture, nullptr, nullptr, &texels.x, &texels.y);
  const Vec2 size{static_cast<float>(texels.x), static_cast<float>(texels.y)};
  // Corner 3 is the top left and corner 1 the bottom right. In a 64 by 64 texture, coordinates
  // from 0.25 to 0.5 select texels 16 to 32. A thin slice may round to nothing, so at least one
  // texel is kept.
  SDL_Rect source = WholeRect(quad[3].uv * size, quad[1].uv * size);
  source.w = std::max(source.w, 1);
  source.h = std::max(source.h, 1);
  const Vec2 across = quad[2].position - quad[3].position;
  const Vec2 half = Vec2{across.Length(), Distance(quad[0].position, quad[3].position)} / 2;
  const Vec2 centre = (quad[1].position + quad[3].position) / 2;
  // With y pointing down this angle is clockwise, as SDL expects. SDL turns the area about its
  // centre, so `area` below is the rectangle before turning.
  const float degrees = std::atan2(across.y, across.x) / Radians(1);
  // An upright one keeps its exact edges, which it may share with its neighbours.
  const SDL_Rect area = degrees == 0 ? WholeRect(quad[3].position, quad[1].position)
                                     : WholeRect(centre - half, centre + half);
  const Rgba color = quad->color;
  SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(texture, color.a);
  SDL_RenderCopyEx(target_, texture, &source, &area, degrees, nullptr, SDL_FLIP_NONE);
}

const Renderer::Upload& Renderer::Uploaded(const DrawList::Style& style) {
  const Texture& source = *style.texture;
  // A new entry has revision 0, which no texture has, so it is filled at once. Revisions are
  // unique, so a new texture at a reused address is not mistaken for the old one.
  Upload& upload = uploads_[{&source, style.shrink}];
  upload.lastDrawn = frame_;
  // The revision is stored before filling, so a fill that throws is not tried again at every draw,
  // only after the pixels change or the entry is dropped.
  if (std::exchange(upload.revision, source.revision) == source.revision) return upload;
  Guarded([&] {
    if (source.file.empty()) return Fill(upload, source.generated, source.smooth);
    Fill(upload, LoadShrunk(source, style.shrink), source.smooth);
  });
  return upload;
}

void Renderer::Fill(Upload& upload, const Bitmap& bitmap, bool smooth) {
  SDL_Point size{};
  if (upload.texture) SDL_QueryTexture(upload.texture.get(), nullptr, nullptr, &size.x, &size.y);
  // A repaint of the same size reuses the SDL texture; without one the size is 0 by 0.
  if (size.x != bitmap.width || size.y != bitmap.height) {
    upload.texture.reset(SDL_CreateTexture(target_, SDL_PIXELFORMAT_RGBA32,
                                           SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height));
  }
  if (!upload.texture) throw std::runtime_error(std::string("no texture: ") + SDL_GetError());
  SDL_UpdateTexture(upload.texture.get(), nullptr, bitmap.pixels.data(), bitmap.width * 4);
  SDL_SetTextureScaleMode(upload.texture.get(),
                          smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  upload.bytes = bitmap.pixels.size() * sizeof(Rgba);
  upload.opaque = IsOpaque(bitmap);
}

void Renderer::DropOldTextures(size_t budgetBytes) {
  size_t bytes = 0;
  for (const auto& [key, upload] : uploads_) bytes += upload.bytes;
  while (bytes > budgetBytes) {
    const auto oldest = std::ranges::min_element(
        uploads_, {}, [](const auto& entry) { return entry.second.lastDrawn; });
    // If even the oldest was drawn in this frame, all of them were, and the cache may exceed its
    // budget.
    if (oldest->second.lastDrawn == frame_) return;
    bytes -= oldest->second.bytes;
    uploads_.erase(oldest);
  }
}

}  // namespace tarsel
