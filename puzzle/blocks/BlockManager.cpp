/*
 * Answers where a block can go, by two routes. For a live block, IsBlockDroppable finds the cell
 * under the front piece and derives the other cells from it. The fit questions need only the
 * type's grid and scan the board through CountFits, which stops once it has found enough. Both
 * read the emptiness of the current board's tiles.
 */
#include "puzzle/blocks/BlockManager.h"

#include <algorithm>
#include <stdexcept>
#include "core/config/ConfigsManager.h"
#include "puzzle/blocks/Block.h"
#include "puzzle/blocks/PrefabSettings.h"
#include "puzzle/board/Board.h"
#include "puzzle/board/BoardManager.h"
#include "puzzle/catalogue/BlockInformations.h"
#include "puzzle/gameplay/GameplayManager.h"
#include "puzzle/modes/HelpManager.h"
#include "puzzle/slots/SlotManager.h"
#include "screens/props/HolderSlot.h"

namespace tarsel {
namespace {

/// The point of a block's first piece that picks its cell.
constexpr Vec2 kProbeOffset{0, 11};

bool IsFree(const Tile* tile) { return tile && tile->IsEmpty(); }

// The caller must keep the whole grid on the board, since no edge is tested here.
bool FitsAt(const Board& board, int row, int column, const BlockGrid& grid) {
  const auto& tiles = board.Tiles();
  return std::ranges::all_of(grid.Cells(), [&](BlockGrid::Cell cell) {
    // Tiles count rows and columns from 1, while the place and the grid's cells count from 0.
    return tiles.at(CellIndex(row + cell.row + 1, column + cell.column + 1))->IsEmpty();
  });
}

struct Fits {
  int count = 0;
  BlockGrid::Cell last;
};

/// Scans the board until `enough` places are found.
Fits CountFits(BlockType blockType, int enough) {
  const Board& board = BoardManager::Instance().CurrentBoard();
  const BlockGrid& grid = BlockInformations::GetChildPositionData(blockType);
  Fits fits;
  // A 3-row grid on an 8-row board starts at rows 0 to 5, so it never hangs over the edge.
  for (int row = 0; row <= Board::rowCount - grid.Rows(); ++row) {
    for (int column = 0; column <= Board::columnCount - grid.Columns(); ++column) {
      if (!FitsAt(board, row, column, grid)) continue;
      fits = {fits.count + 1, {row, column}};
      if (fits.count == enough) return fits;
    }
  }
  return fits;
}

void SetLook(Block& block, bool canFillToBoard, BlockPiece::PieceState fittingLook) {
  // The block of the holder lesson stays grey.
  if (GameplayManager::Instance().Mode() == StrategyMode::Help &&
      HelpManager::Instance().HelpStep() == HelpManager::Step4HolderBegin) {
    return;
  }
  block.SetPiecesState(canFillToBoard ? fittingLook : BlockPiece::PieceState::Died);
}

}  // namespace

Block& BlockManager::GetBlock(BlockType blockType) const {
  const PrefabSettings* settings = ConfigsManager::Instance().PrefabSetting();
  if (!settings) throw std::runtime_error("No block can be made without the prefab settings");
  Block& block = *Prefab::Load(settings->blockPrefab).Instantiate<Block>(nullptr);
  block.Setup(blockType);
  return block;
}

bool BlockManager::IsBlockDroppable(Block& block) const {
  const Board& board = BoardManager::Instance().CurrentBoard();
  const auto& pieces = block.BlockPieces();
  const BlockPiece& first = *pieces.front();
  // Only the front piece's position in the scene counts. The rest follow by logical offset, so the
  // wider spacing of a dragged block does not matter.
  const Tile* anchor = board.FindTile(first.Object()->Position() + kProbeOffset);
  if (!anchor) return false;

  const auto targetOf = [&](const Ref<BlockPiece>& piece) {
    const Vec2 offset = piece->LogicCoordinateOfBlock - first.LogicCoordinateOfBlock;
    // A tile's x coordinate is its row, counted downwards, while y points up: an offset of (1, -1)
    // means one row down and one column right.
    return board.FindTile(anchor->XCoordinate() - static_cast<int>(offset.y),
                          anchor->YCoordinate() + static_cast<int>(offset.x));
  };
  // A cell off the board comes back as null and counts as not free. Casting waits until every cell
  // passes, so a failed test leaves earlier casts unchanged.
  if (!std::ranges::all_of(pieces, IsFree, targetOf)) return false;
  for (const Ref<BlockPiece>& piece : pieces) piece->SetCastedTile(targetOf(piece));
  return true;
}

bool BlockManager::IsBlockCanDropToTempSlot(const Block& block) const {
  const HolderSlot& holder = SlotManager::Instance().HolderSlot();
  return holder.IsEmpty() && holder.Object()->ContainsPoint(block.Object()->Position());
}

void BlockManager::HighLightBlock(Block& block, bool canFillToBoard) const {
  SetLook(block, canFillToBoard, BlockPiece::PieceState::HighLight);
}

void BlockManager::UnHighLightBlock(Block& block, bool canFillToBoard) const {
  SetLook(block, canFillToBoard, BlockPiece::PieceState::Normal);
}

bool BlockManager::IsBlockFitsToBoard(BlockType blockType) const {
  return CountFits(blockType, 1).count > 0;
}

std::optional<BlockManager::FitsToBoardInfo> BlockManager::GetFitsToBoardInfo(
    BlockType blockType) const {
  // Two finds are enough to tell a single place from several, so the scan can stop there.
  const Fits fits = CountFits(blockType, 2);
  if (fits.count == 0) return std::nullopt;
  if (fits.count > 1) return FitsToBoardInfo{.CanFitBoard = true};
  return FitsToBoardInfo{.CanFitBoard = true, .OnlyOnePlace = true, .FitPlace = fits.last};
}

bool BlockManager::IsFitOnSpecificBoardPlace(int row, int column,
                                             const BlockGrid& childPositionData) {
  return FitsAt(BoardManager::Instance().CurrentBoard(), row, column, childPositionData);
}

}  // namespace tarsel
