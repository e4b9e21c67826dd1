#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/render/Sprite.h"

namespace tarsel {

/// A character, an inline sprite or a gap. Lengths are screen units at the full font size.
struct TextAtom {
  char32_t character = 0;  // 0 for a sprite or a gap
  Sprite sprite;
  Rect spriteBox;  // from the pen
  float size = 0;
  float advance = 0;
  float rise = 0;
  std::optional<Color> color;
  size_t byteOffset = 0;
};

/// Splits UTF-8 text into atoms. With `rich`, known tags act; anything else is drawn as it stands.
std::vector<TextAtom> ParseText(std::string_view text, float fontSize, bool rich);

}  // namespace tarsel
