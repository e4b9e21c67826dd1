/*
 * Builds a block's pieces from the grid of its type and follows its turns. Setup creates the
 * pieces; a turn only rewrites their logical coordinates and order. A revert reads back what Setup
 * or the last KeepRotation stored.
 */
#include "puzzle/blocks/Block.h"

#include <algorithm>
#include <utility>
#include "puzzle/catalogue/BlockInformations.h"

namespace tarsel {

TARSEL_COMPONENT(Block);

void Block::Bind(Fields& fields) { fields.Bind("blockPiecePrefab", blockPiecePrefab); }

void Block::Setup(tarsel::BlockType setupBlockType) {
  SetShape(setupBlockType);
  blockPieces.clear();
  for (const BlockGrid::Cell cell : BlockInformations::GetChildPositionData(blockType).Cells()) {
    BlockPiece* piece = blockPiecePrefab.Instantiate<BlockPiece>(Object());
    piece->Setup(upLeftCornerPieceCoordinate.x + cell.column,
                 upLeftCornerPieceCoordinate.y - cell.row);
    blockPieces.emplace_back(piece);
  }
}

void Block::SetShape(tarsel::BlockType type) {
  const BlockGrid& grid = BlockInformations::GetChildPositionData(type);
  blockType = type;
  xTileCount = grid.Columns();
  yTileCount = grid.Rows();
  // The centre is (0, 0) and y points up: 3 columns by 2 rows give (-1, 0.5), so x runs -1, 0, 1
  // and y 0.5, -0.5.
  upLeftCornerPieceCoordinate = {0.5f - xTileCount / 2.f, yTileCount / 2.f - 0.5f};
}

void Block::ChangeBlockTypeCourseOfRotate(tarsel::BlockType result, bool isRevert) {
  SetShape(result);
  for (const Ref<BlockPiece>& piece : blockPieces) {
    const Vec2 now = piece->LogicCoordinateOfBlock;
    // Clockwise, (-1, 0.5) goes to (0.5, 1), the top right of the turned grid.
    piece->LogicCoordinateOfBlock =
        isRevert ? piece->OriginalLogicCoordinateOfBlock : Vec2{now.y, -now.x};
  }
  // Coordinates are whole or half cells, so they compare exactly.
  std::ranges::sort(blockPieces, {}, [](const Ref<BlockPiece>& piece) {
    // Highest y first, then lowest x. BlockManager takes the front piece as its anchor.
    return std::pair(-piece->LogicCoordinateOfBlock.y, piece->LogicCoordinateOfBlock.x);
  });
  // Moving each piece to the end in turn leaves the siblings in the sorted order.
  for (const Ref<BlockPiece>& piece : blockPieces) piece->Object()->SetAsLastSibling();
}

void Block::KeepRotation() {
  for (const Ref<BlockPiece>& piece : blockPieces) {
    piece->OriginalLogicCoordinateOfBlock = piece->LogicCoordinateOfBlock;
  }
}

void Block::SetPiecesState(BlockPiece::PieceState state) {
  for (const Ref<BlockPiece>& piece : blockPieces) piece->SetBlockPieceState(state);
}

}  // namespace tarsel
