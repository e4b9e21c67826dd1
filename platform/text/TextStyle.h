#pragma once

namespace tarsel {

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

struct TextStyle {
  float fontSize = 48;
  TextAlign align = TextAlign::Center;
  TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
  float lineSpacing = 1;
  bool wrap = false;
  /// Too large a text gets smaller until it fits.
  bool shrink = true;
  bool rich = true;
};

}  // namespace tarsel
