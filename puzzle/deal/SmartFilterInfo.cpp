/*
 * Gathers free cells while keeping their bounding box small enough for one block. Joining two sets
 * copies the first and adds the second cell by cell, stopping at the first cell that is refused.
 */
#include "puzzle/deal/SmartFilterInfo.h"

#include <algorithm>
#include "puzzle/board/Tile.h"

namespace tarsel {
namespace {

// A bound of 0 means that no cell is stored yet, which works because board coordinates start at 1.
int LowerBound(int bound, int value) { return bound == 0 ? value : std::min(bound, value); }

}  // namespace

bool SmartFilterInfo::CombineEmptyTile(const SmartFilterInfo& oneSmart,
                                       const SmartFilterInfo& anotherSmart,
                                       SmartFilterInfo& combineSmart) {
  combineSmart = oneSmart;
  return std::ranges::all_of(anotherSmart.EmptyTileSet,
                             [&](const Tile* tile) { return combineSmart.TryAdd(*tile); });
}

void SmartFilterInfo::Reset() {
  EmptyTileSet.clear();
  MinXCoordinate = MaxXCoordinate = MinYCoordinate = MaxYCoordinate = 0;
}

bool SmartFilterInfo::TryAdd(const Tile& tile) {
  if (std::ranges::count(EmptyTileSet, &tile) > 0) return true;
  const int top = LowerBound(MinXCoordinate, tile.XCoordinate());
  const int bottom = std::max(MaxXCoordinate, tile.XCoordinate());
  const int left = LowerBound(MinYCoordinate, tile.YCoordinate());
  const int right = std::max(MaxYCoordinate, tile.YCoordinate());
  // The limits are tested before anything is stored, so a refused cell leaves the set unchanged.
  // Rows 3 and 7 differ by 4 and pass; rows 3 and 8 do not.
  if (EmptyTileSet.size() == kMaxCells || bottom - top >= kMaxCells || right - left >= kMaxCells)
    return false;

  EmptyTileSet.push_back(&tile);
  MinXCoordinate = top;
  MaxXCoordinate = bottom;
  MinYCoordinate = left;
  MaxYCoordinate = right;
  using enum tarsel::TileSetShape;
  TileSetShape = top == bottom ? Row : left == right ? Column : Nine;
  return true;
}

}  // namespace tarsel
