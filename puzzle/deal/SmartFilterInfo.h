#pragma once

#include <vector>
#include "puzzle/board/ClearableTileSet.h"

namespace tarsel {

/// The free cells that one block would have to cover, with their bounding box.
struct SmartFilterInfo {
  /// No block that completes lines covers more cells of them, or is longer.
  static constexpr int kMaxCells = 5;

  /// The cells of both; false when they are too many or too far apart for one block.
  static bool CombineEmptyTile(const SmartFilterInfo& oneSmart, const SmartFilterInfo& anotherSmart,
                               SmartFilterInfo& combineSmart);

  void Reset();
  /// Adds a cell unless it is there already; false when no block could cover it too.
  bool TryAdd(const Tile& tile);
  int RowSpan() const { return MaxXCoordinate - MinXCoordinate; }
  int ColumnSpan() const { return MaxYCoordinate - MinYCoordinate; }

  std::vector<const Tile*> EmptyTileSet;
  /// `Nine` when the cells share neither a row nor a column; a single cell is a `Row`.
  tarsel::TileSetShape TileSetShape = tarsel::TileSetShape::Row;
  /// The first and last row and column; 0 while there is no cell.
  int MinXCoordinate = 0;
  int MaxXCoordinate = 0;
  int MinYCoordinate = 0;
  int MaxYCoordinate = 0;
};

}  // namespace tarsel
