#pragma once

#include "platform/base/Math.h"
#include "platform/render/Sprite.h"
#include "tiny/levels/TinyGameMapData.h"
#include "tiny/thumbnails/MiniMapMaterial.h"

namespace tarsel {

/// The thumbnail of one level.
struct TinyImageRender {
  static constexpr int kSide = TinyGameMapData::kMaxSide;
  // The colour indices that are not block ids.
  static constexpr int kNothing = 0;
  static constexpr int kLock = 9;
  static constexpr int kGameArea = 10;

  int Id = 0;
  MiniMapMaterial ImageMaterial;
  Grid<Color> Colors{kSide, kSide, MiniMapMaterial::IndexColor(kNothing)};
  Sprite BoardSprite;

  /// A cell beyond the thumbnail is ignored.
  void Paint(int row, int column, int colorIndex) {
    if (Colors.Contains(row, column)) {
      Colors.At(row, column) = MiniMapMaterial::IndexColor(colorIndex);
    }
  }
  void Render() { ImageMaterial.SetColorTexResult(Colors); }
};

}  // namespace tarsel
