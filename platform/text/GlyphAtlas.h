#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/render/Texture.h"

namespace tarsel {

/// Glyphs rasterised for the pixel sizes in use, packed into a few textures.
class GlyphAtlas {
 public:
  static constexpr int kLargestPixelSize = 400;

  struct Glyph {
    const Texture* page = nullptr;  // null for a blank
    Rect uv;
    Rect box;  // pixels from the pen on the baseline
  };

  static GlyphAtlas& Get();

  /// Starts afresh when too many sizes have piled up. Glyphs are good until the next call.
  void BeginFrame();
  const Glyph& Find(char32_t character, int pixelSize);

 private:
  Glyph Add(char32_t character, int pixelSize);
  void MakeRoom(int width, int height);

  std::vector<std::unique_ptr<Texture>> pages_;
  std::unordered_map<std::uint64_t, Glyph> glyphs_;
  int shelfX_ = 0;
  int shelfY_ = 0;
  int shelfHeight_ = 0;
};

}  // namespace tarsel
