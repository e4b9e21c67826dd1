#pragma once

#include <string_view>
#include <vector>

#include "platform/text/RichText.h"
#include "platform/text/TextStyle.h"

namespace tarsel {

/// A text broken into lines and placed in a box.
struct TextLayout {
  struct Placed {
    TextAtom atom;
    Vec2 pen;  // on the baseline, from the box's bottom left corner
  };

  /// A side of `box` that is 0 sets no limit.
  TextLayout(std::string_view text, const TextStyle& style, Vec2 box);

  std::vector<Placed> atoms;
  /// What every length of the atoms was multiplied by to fit.
  float scale = 1;
  Vec2 size;
  /// The pen after the last atom.
  Vec2 end;
};

}  // namespace tarsel
