#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "tiny/levels/TinyGameMapData.h"

namespace tarsel {

class TinyBlockDragArea;
class TinyBlockPiece;
class TinyTile;

/// A rigid Quest block. Its position is that of its first piece.
class TinyBlock : public Component {
 public:
  static constexpr float BlockPieceWidth = 100;
  static constexpr float BlockPieceHeight = 100;
  static constexpr float BlockInBlockPanelScale = 0.45f;

  /// Makes the pieces and lays the block on those cells of the tray, whose layer is its parent.
  void Setup(const std::vector<TinyCell>& cells, int blockColorId);

  SceneObject* ViewTransform() const { return Object(); }
  int ColorId() const { return colorId; }
  const std::vector<Ref<TinyBlockPiece>>& TinyBlockPieces() const { return blockPieces; }
  /// The block's size in cells.
  int XTileCount() const { return xTileCount; }
  int YTileCount() const { return yTileCount; }
  // Indices of the outermost pieces as seen on the screen: `MinY` is the lowest.
  int MinXBlockPieceIndex() const { return minXBlockPieceIndex; }
  int MaxXBlockPieceIndex() const { return maxXBlockPieceIndex; }
  int MinYBlockPieceIndex() const { return minYBlockPieceIndex; }
  int MaxYBlockPieceIndex() const { return maxYBlockPieceIndex; }
  /// On the screen: midway between the outermost pieces, as high as the lowest.
  Vec2 BottomMiddle() const;

  /// Its place in the tray, on the screen.
  Vec2 OriginPos() const { return originPos; }
  bool CanMove() const { return canMove; }
  void SetCanMove(bool movable) { canMove = movable; }
  /// The cells that its pieces lie on or are aimed at.
  std::vector<TinyTile*> CastedTiles() const;
  /// Empties those cells and forgets them.
  void CancelPieceStatus();
  /// Leaves the board and lies in the tray again.
  void ReturnToTray();
  /// Switches the generous touch area around the block on or off.
  void ChangeDragObjectStatus(bool isShown);

  /// The cell on which each piece belongs.
  const std::vector<TinyCell>& TipsBlockPieces() const { return tipsBlockPieces; }
  bool IsBlockInRightPos() const { return isBlockInRightPos; }
  void SetIsBlockInRightPos(bool isRight) { isBlockInRightPos = isRight; }
  bool HasHintBlockTips() const { return hasHintBlockTips; }
  void SetHasHintBlockTips(bool isHinted) { hasHintBlockTips = isHinted; }
  /// Counts how many of those cells are uncovered, and remembers it.
  int RefreshEmptyTipsTilesCount();
  int EmptyBlockTipsTileCount() const { return emptyBlockTipsTileCount; }

 private:
  void Bind(Fields& fields) override;
  bool NeedsFrames() const override { return false; }
  void InitBlockRect(const std::vector<TinyCell>& cells);
  void InitDragObject();
  SceneObject& Piece(int index) const;

  Prefab tinyBlockPiecePrefab;
  Ref<TinyBlockDragArea> dragObject;
  std::vector<Ref<TinyBlockPiece>> blockPieces;
  std::vector<TinyCell> tipsBlockPieces;
  int emptyBlockTipsTileCount = 0;
  int colorId = 0;
  int xTileCount = 0;
  int yTileCount = 0;
  int minYBlockPieceIndex = 0;
  int maxYBlockPieceIndex = 0;
  int minXBlockPieceIndex = 0;
  int maxXBlockPieceIndex = 0;
  bool isBlockInRightPos = false;
  Vec2 originPos;
  bool hasHintBlockTips = false;
  bool canMove = true;
};

}  // namespace tarsel
