#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/render/Texture.h"

namespace tarsel {

/// The game's typeface, falling back on two others for the scripts that it lacks.
class Font {
 public:
  /// The height of a capital and the distance between lines, in em.
  static constexpr float kCapHeight = 0.735f;
  static constexpr float kLineHeight = 1.2f;

  /// White pixels; `left` and `top` lead from the pen on the baseline to their corner, y up.
  struct Raster {
    Bitmap bitmap;
    int left = 0;
    int top = 0;
  };

  static Font& Get();

  /// In em.
  float Advance(char32_t character);
  Raster Rasterise(char32_t character, int pixelSize);

 private:
  class Face;

  Font();
  Face& FaceFor(char32_t character);

  std::vector<std::unique_ptr<Face>> faces_;
  std::unordered_map<char32_t, float> advances_;
};

}  // namespace tarsel
