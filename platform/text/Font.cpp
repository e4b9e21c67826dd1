/*
 * Measures and draws single characters with SDL_ttf. A character goes to the first face in
 * `faces_` that has it, and a face opens its file when first asked, so a fallback is not loaded
 * until a character needs it. Advances are kept per character in em, while rasters are made anew
 * at each call. Both share the faces, whose size therefore changes back and forth.
 */
#include "platform/text/Font.h"

#include <utility>

#include <SDL_ttf.h>

#include "platform/resources/Resources.h"

namespace tarsel {
namespace {

// Metrics come in whole pixels, so they are measured at a large size.
constexpr int kMeasuringSize = 1000;

/// The pixels of a rendered glyph that hold ink.
Font::Raster Crop(const SDL_Surface& surface) {
  // SDL_ttf's blended surfaces are 32-bit ARGB, so alpha is the top byte. Rows are `pitch` bytes
  // apart, which can exceed four times the width.
  const auto alphaAt = [&](int x, int y) {
    const auto* row = static_cast<const Uint8*>(surface.pixels) + std::ptrdiff_t{y} * surface.pitch;
    return static_cast<Uint8>(reinterpret_cast<const Uint32*>(row)[x] >> 24);
  };
  SDL_Point min{surface.w, surface.h};
  SDL_Point max{-1, -1};
  for (int y = 0; y < surface.h; ++y) {
    for (int x = 0; x < surface.w; ++x) {
      if (alphaAt(x, y) == 0) continue;
      min = {std::min(min.x, x), std::min(min.y, y)};
      max = {std::max(max.x, x), std::max(max.y, y)};
    }
  }
  if (max.x < 0) return {};
  // Ink in columns 2 to 9 and rows 5 to 20 gives an 8 by 16 bitmap with left 2 and top -5, as rows
  // count down and `top` counts up.
  Font::Raster raster{Bitmap(max.x - min.x + 1, max.y - min.y + 1), min.x, -min.y};
  for (int y = min.y; y <= max.y; ++y) {
    for (int x = min.x; x <= max.x; ++x) {
      raster.bitmap.At(x - min.x, y - min.y) = {255, 255, 255, alphaAt(x, y)};
    }
  }
  return raster;
}

}  // namespace

/// One font file, opened when it is first needed and kept for the process.
class Font::Face {
 public:
  explicit Face(std::string file) : file_(std::move(file)) {}

  bool Has(char32_t character) { return TTF_GlyphIsProvided32(Opened(), character) != 0; }

  TTF_Font* AtSize(int size) {
    if (std::exchange(size_, size) != size) TTF_SetFontSize(Opened(), size);
    return Opened();
  }

 private:
  TTF_Font* Opened() {
    if (font_) return font_;
    font_ = TTF_OpenFont((Resources::Folder() / "Fonts" / file_).c_str(), size_);
    if (!font_) throw std::runtime_error("cannot open the font " + file_);
    TTF_SetFontHinting(font_, TTF_HINTING_NONE);
    return font_;
  }

  std::string file_;
  TTF_Font* font_ = nullptr;
  int size_ = kMeasuringSize;
};

Font& Font::Get() {
  static auto* font = new Font;
  return *font;
}

Font::Font() {
  if (TTF_Init() != 0) throw std::runtime_error(std::string("no fonts: ") + TTF_GetError());
  for (const char* file :
       {"Dosis-ExtraBold.otf", "DejaVuSans-Bold.ttf", "DroidSansFallbackFull.ttf"}) {
    faces_.push_back(std::make_unique<Face>(file));
  }
}

Font::Face& Font::FaceFor(char32_t character) {
  for (const auto& face : faces_) {
    if (face->Has(character)) return *face;
  }
  // No face has it, so the first one stands in.
  return *faces_.front();
}

float Font::Advance(char32_t character) {
  if (const auto known = advances_.find(character); known != advances_.end()) return known->second;
  int advance = 0;
  TTF_GlyphMetrics32(FaceFor(character).AtSize(kMeasuringSize), character, nullptr, nullptr,
                     nullptr, nullptr, &advance);
  // An advance of 560 at size 1000 is kept as 0.56 em, which callers multiply by their own size.
  return advances_[character] = static_cast<float>(advance) / kMeasuringSize;
}

Font::Raster Font::Rasterise(char32_t character, int pixelSize) {
  TTF_Font* font = FaceFor(character).AtSize(pixelSize);
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}), SDL_FreeSurface);
  if (!surface) return {};
  int minX = 0;
  int maxY = 0;
  TTF_GlyphMetrics32(font, character, &minX, nullptr, nullptr, &maxY, nullptr);
  // The surface starts at the pen and the ascent, unless the glyph reaches beyond them.
  Raster raster = Crop(*surface);
  // With left 2 and top -5 from the crop, minX -1, maxY 30 and an ascent of 40, the result is left
  // 1 and top 35.
  raster.left += std::min(minX, 0);
  raster.top += std::max(maxY, TTF_FontAscent(font));
  return raster;
}

}  // namespace tarsel
