#pragma once

#include "platform/animation/Tween.h"
#include "platform/scene/Component.h"
#include "tiny/levels/TinyGameMapData.h"

namespace tarsel {

class Image;

/// One cell of the Quest board.
class TinyTile : public Component {
 public:
  void Setup(TinyCellState state);
  /// Destroys the tile.
  void ClearTinyTile();

  TinyCellState TileType() const { return tileType; }
  /// The row, from the top.
  int XCoordinate() const { return xCoordinate; }
  /// The column.
  int YCoordinate() const { return yCoordinate; }
  void SetCoordinates(int row, int column);
  /// No piece covers it.
  bool IsEmpty() const { return isEmpty; }
  void SetIsEmpty(bool empty) { isEmpty = empty; }
  /// An uncovered cell of the picture.
  bool TakesPiece() const { return isEmpty && tileType == TinyCellState::GameArea; }
  int BlockColorId() const { return blockColorId; }
  void SetBlockColorId(int colorId) { blockColorId = colorId; }
  void SetBgImageByColorId(int colorId);

  // The mark under a dragged block.
  void HighlightTileAsEmpty();
  void UnHighlightTile();

  /// Blinks in the colour of the block that belongs here, until `CloseTileTips`.
  void ShowTileTips(int hintColorId);
  void CloseTileTips();
  bool IsBlinking() const { return sequence.IsActive(); }

 private:
  void Bind(Fields& fields) override;
  bool NeedsFrames() const override { return false; }

  bool isEmpty = true;
  int blockColorId = 0;
  TinyCellState tileType = TinyCellState::Empty;
  int xCoordinate = 0;
  int yCoordinate = 0;
  Ref<Image> bgContent;
  Ref<Image> hintImage;
  Ref<Image> lockImage;
  Ref<Image> tipsImage;
  Tween sequence;
};

}  // namespace tarsel
