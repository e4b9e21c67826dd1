/*
 * Packs glyph bitmaps into square pages, left to right on shelves that follow one another down the
 * page. Find looks a glyph up by character and size, and on a miss has it rasterised, placed and
 * copied. Pages are dropped only in BeginFrame, because glyphs point to them.
 */
#include "platform/text/GlyphAtlas.h"

#include "platform/text/Font.h"

namespace tarsel {
namespace {

constexpr int kPageSize = 512;
constexpr size_t kMostPages = 12;
// Clear pixels around each glyph keep smooth sampling off its neighbours.
constexpr int kMargin = 1;

}  // namespace

GlyphAtlas& GlyphAtlas::Get() {
  static auto* atlas = new GlyphAtlas;
  return *atlas;
}

void GlyphAtlas::BeginFrame() {
  if (pages_.size() <= kMostPages) return;
  pages_.clear();
  glyphs_.clear();
}

const GlyphAtlas::Glyph& GlyphAtlas::Find(char32_t character, int pixelSize) {
  const std::uint64_t key = std::uint64_t{character} << 32 | static_cast<unsigned>(pixelSize);
  if (const auto known = glyphs_.find(key); known != glyphs_.end()) return known->second;
  return glyphs_[key] = Add(character, pixelSize);
}

void GlyphAtlas::MakeRoom(int width, int height) {
  // A glyph too wide for the rest of the shelf starts the next one, below the tallest glyph so
  // far.
  if (shelfX_ + width > kPageSize) {
    shelfY_ += shelfHeight_;
    shelfX_ = shelfHeight_ = 0;
  }
  if (!pages_.empty() && shelfY_ + height <= kPageSize) return;
  Texture& page = *pages_.emplace_back(std::make_unique<Texture>());
  page.width = page.height = kPageSize;
  page.generated = Bitmap(kPageSize, kPageSize, {255, 255, 255, 0});
  shelfX_ = shelfY_ = shelfHeight_ = 0;
}

GlyphAtlas::Glyph GlyphAtlas::Add(char32_t character, int pixelSize) {
  const auto [bitmap, left, top] = Font::Get().Rasterise(character, pixelSize);
  const int width = bitmap.width + 2 * kMargin;
  const int height = bitmap.height + 2 * kMargin;
  // Blanks and glyphs over 510 pixels a side get no page; Find remembers that answer too.
  if (bitmap.pixels.empty() || width > kPageSize || height > kPageSize) return {};

  MakeRoom(width, height);
  Texture& page = *pages_.back();
  for (int y = 0; y < bitmap.height; ++y) {
    std::copy_n(&bitmap.At(0, y), bitmap.width,
                &page.generated.At(shelfX_ + kMargin, shelfY_ + kMargin + y));
  }
  page.revision = Texture::NextRevision();

  const auto rect = [&](int x, int y, float scale) {
    return Rect{static_cast<float>(x) * scale, static_cast<float>(y) * scale,
                static_cast<float>(width) * scale, static_cast<float>(height) * scale};
  };
  // Bitmap rows run down, uv and box run up. An 8 by 16 bitmap with left 1 and top 35, first on
  // its page, takes 10 by 18 pixels: its uv y is 494 / 512, and its box starts at x 0, y 18.
  const Glyph glyph{&page, rect(shelfX_, kPageSize - shelfY_ - height, 1.f / kPageSize),
                    rect(left - kMargin, top + kMargin - height, 1)};
  shelfX_ += width;
  shelfHeight_ = std::max(shelfHeight_, height);
  return glyph;
}

}  // namespace tarsel
