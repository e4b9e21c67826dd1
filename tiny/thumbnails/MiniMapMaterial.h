#pragma once

#include <string_view>
#include <vector>

#include "platform/base/Math.h"
#include "platform/render/Sprite.h"
#include "tiny/levels/Grid.h"

namespace tarsel {

/// A palette lookup that turns a grid of colour indices into a picture.
class MiniMapMaterial {
 public:
  /// The largest colour index; an index is stored as the red channel, in tenths.
  static constexpr int kMaxIndex = 10;

  static MiniMapMaterial Load(std::string_view path);
  static constexpr Color IndexColor(int index) {
    return {static_cast<float>(index) / kMaxIndex, 0, 0, 1};
  }

  /// Repaints the picture, wherever it is shown.
  void SetColorTexResult(const Grid<Color>& indices);
  /// One pixel for each cell; empty until the first `SetColorTexResult`.
  const Sprite& Picture() const { return picture_; }

 private:
  std::vector<Color> palette_;
  Sprite picture_;
};

}  // namespace tarsel
