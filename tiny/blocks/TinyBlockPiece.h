#pragma once

#include "tiny/blocks/TinyBlockDragArea.h"

namespace tarsel {

class TinyTile;

/// One cell of a Quest block; a touch on it picks the block up.
class TinyBlockPiece : public TinyBlockDragArea {
 public:
  /// The offsets are in cells from the block's first piece, rightwards and downwards.
  void Setup(int columnOffset, int rowOffset, int colorId);
  int DisplayXCoordinateOfBlock() const { return offsetColumns; }
  int DisplayYCoordinateOfBlock() const { return offsetRows; }
  Vec2 OriginalLogicCoordinateOfBlock() const {
    return {static_cast<float>(offsetColumns), static_cast<float>(offsetRows)};
  }

  /// The cell it lies on or is aimed at, or null.
  TinyTile* CastedTile() const { return castedTile; }
  void SetCastedTile(TinyTile* tile);

  /// Tumbles off the screen, drifting away from that board column, and is destroyed.
  void DoDrop(int dividingColumn);

 private:
  Ref<TinyTile> castedTile;
  int offsetColumns = 0;
  int offsetRows = 0;
};

}  // namespace tarsel
