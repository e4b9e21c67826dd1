#pragma once

#include <vector>
#include "platform/scene/Component.h"
#include "puzzle/blocks/BlockPiece.h"
#include "puzzle/catalogue/BlockType.h"

namespace tarsel {

/// A block in the player's hand, made of one piece for each cell. Fields: blockPiecePrefab.
class Block final : public Component {
 public:
  /// The spacing of the pieces at rest.
  static constexpr float BlockPieceWidth = 105;
  static constexpr float BlockPieceHeight = 100;
  /// Their spacing while the block is dragged.
  static constexpr float PieceDisperseWidth = 120;
  static constexpr float PieceDisperseHeight = 120;
  static constexpr float InSlotFloatScaleFactor = 0.44f;
  static constexpr float InSlotDragScaleFactor = 0.88f;
  /// The scale and place of a piece inside its cell.
  static constexpr float InTileScaleFactor = 0.9f;
  static constexpr Vec2 InTileLocalPosition{-2, -3};

  /// Builds the pieces of a new block.
  void Setup(tarsel::BlockType setupBlockType);
  /// Turns the logical layout a quarter clockwise into `result`, or with `isRevert` back to it. The
  /// slot turns the view.
  void ChangeBlockTypeCourseOfRotate(tarsel::BlockType result, bool isRevert);
  /// Makes the present layout the one that a revert returns to.
  void KeepRotation();
  void SetPiecesState(BlockPiece::PieceState state);

  /// Row after row of the present layout.
  const std::vector<Ref<BlockPiece>>& BlockPieces() const { return blockPieces; }
  SceneObject* ViewTransform() const { return Object(); }
  tarsel::BlockType BlockType() const { return blockType; }
  /// Columns and rows of the present layout.
  int XTileCount() const { return xTileCount; }
  int YTileCount() const { return yTileCount; }
  /// The logical coordinate of the grid's top left cell.
  Vec2 UpLeftCornerPieceCoordinate() const { return upLeftCornerPieceCoordinate; }

 private:
  void Bind(Fields& fields) override;
  bool NeedsFrames() const override { return false; }
  void SetShape(tarsel::BlockType type);

  Prefab blockPiecePrefab;
  std::vector<Ref<BlockPiece>> blockPieces;
  int xTileCount = 0;
  int yTileCount = 0;
  tarsel::BlockType blockType = tarsel::BlockType::Single_101;
  Vec2 upLeftCornerPieceCoordinate;
};

}  // namespace tarsel
