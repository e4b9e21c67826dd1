/*
 * Looks for a candidate that fills the last gaps of a single line. `Filter` shuffles the board's
 * lines and passes the free cells of each promising one to `IsCorrectSmartFilter`, which tries the
 * candidates in order. A candidate passes when some position of its grid covers those cells and
 * the whole block lies on free board cells.
 */
#include "puzzle/deal/FilterCanClearRule.h"

#include <algorithm>
#include "core/utils/RandomUtils.h"
#include "puzzle/blocks/BlockManager.h"
#include "puzzle/board/Board.h"
#include "puzzle/board/BoardManager.h"
#include "puzzle/catalogue/BlockInformations.h"
#include "puzzle/deal/DistinctTypes.h"
#include "puzzle/deal/SmartFilterInfo.h"
#include "puzzle/gameplay/GameplayManager.h"

namespace tarsel {
namespace {

constexpr int kMinFillCount = 4;

bool CanCover(const BlockGrid& grid, const SmartFilterInfo& cells) {
  // A span is last minus first, so cells in columns 3 and 5 have a span of 2 and need a grid at
  // least 3 wide.
  if (grid.Rows() <= cells.RowSpan() || grid.Columns() <= cells.ColumnSpan()) return false;
  const Tile& first = *cells.EmptyTileSet.front();
  const BlockGrid::Cell pivot{first.XCoordinate(), first.YCoordinate()};
  // Lays each grid cell in turn on the first free cell; the others must then fall on filled grid
  // cells at the same distance.
  return std::ranges::any_of(grid.Cells(), [&](BlockGrid::Cell blockPivot) {
    const auto isCovered = [&](const Tile* tile) {
      return grid.At(blockPivot.row + tile->XCoordinate() - pivot.row,
                     blockPivot.column + tile->YCoordinate() - pivot.column);
    };
    return std::ranges::all_of(cells.EmptyTileSet, isCovered) &&
           FilterCanClearRule::BlockWithCurrentPivotCanFillBoard(pivot, blockPivot, grid);
  });
}

}  // namespace

std::optional<BlockType> FilterCanClearRule::Filter(
    const std::vector<BlockType>& blockTypePool) const {
  if (GameplayManager::Instance().GameData().BlockNumsInBoard < kMinFillCount) return std::nullopt;
  ClearableTileSets& lines = BoardManager::Instance().CurrentBoard().AllClearableTileSet;
  // Reorders the board's own list, not a copy.
  RandomUtils::Shuffle(lines);
  const std::vector<BlockType> candidates = DistinctTypes(blockTypePool);
  SmartFilterInfo freeCells;
  for (const auto& line : lines) {
    if (!line->CanClearWithOneLuckyBlock(freeCells)) continue;
    if (const auto type = IsCorrectSmartFilter(candidates, freeCells)) return type;
  }
  return std::nullopt;
}

std::optional<BlockType> FilterCanClearRule::IsCorrectSmartFilter(
    const std::vector<BlockType>& blockTypePool, const SmartFilterInfo& smartFilter) {
  // `CanCover` reads the front cell, so an empty set has to stop here.
  if (smartFilter.EmptyTileSet.empty()) return std::nullopt;
  for (const BlockType type : blockTypePool) {
    if (CanCover(BlockInformations::GetChildPositionData(type), smartFilter)) return type;
  }
  return std::nullopt;
}

bool FilterCanClearRule::BlockWithCurrentPivotCanFillBoard(BlockGrid::Cell tilePivot,
                                                           BlockGrid::Cell blockPivot,
                                                           const BlockGrid& blockInformation) {
  const int top = tilePivot.row - blockPivot.row;
  const int left = tilePivot.column - blockPivot.column;
  // Board coordinates start at 1, while the fit test takes a corner counted from 0. With the tile
  // in row 5 and the pivot in grid row 1, top is 4 and 3 is passed on.
  return IsOnBoard(top, left) &&
         IsOnBoard(top + blockInformation.Rows() - 1, left + blockInformation.Columns() - 1) &&
         BlockManager::IsFitOnSpecificBoardPlace(top - 1, left - 1, blockInformation);
}

}  // namespace tarsel
