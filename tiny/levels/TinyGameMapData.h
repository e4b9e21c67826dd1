#pragma once

#include <compare>
#include <cstdint>
#include <vector>

#include "platform/base/Math.h"
#include "tiny/levels/Grid.h"

namespace tarsel {

enum class TinyCellState : std::uint8_t {
  /// No tile.
  Empty = 0,
  /// To be covered; the only kind that takes a piece.
  GameArea = 1,
  /// A fixed detail of the picture.
  Lock = 2,
  /// Inside the outline, but bare.
  BlockArea = 3,
};

/// A cell of the board or the tray: `x` is the column, `y` the row from the top.
struct TinyCell {
  int x = 0;
  int y = 0;

  friend auto operator<=>(const TinyCell&, const TinyCell&) = default;
};

/// The cells of each block, piece by piece, with the blocks in the order of their first mention.
class TinyBlockCells {
 public:
  struct Entry {
    /// Also the block's colour id.
    int id = 0;
    std::vector<TinyCell> cells;
  };

  void Add(int id, TinyCell cell);
  /// Empty for an unknown block.
  const std::vector<TinyCell>& CellsOf(int id) const;
  const std::vector<Entry>& Entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;
};

/// One picture and its blocks.
struct TinyGameMapData {
  static constexpr int kMaxSide = 16;
  static constexpr int kMaxBlockId = 8;
  static constexpr int kTrayColumns = 22;
  static constexpr int kTrayRows = 9;

  int row = 0;
  int col = 0;
  /// `TinyCellState` values.
  Grid<int> gameTiles;
  /// Where the blocks lie in the tray.
  TinyBlockCells gameBlocks;
};

/// What the outline needs to know of a board cell.
struct TinyTileItemData {
  TinyCellState TileType = TinyCellState::Empty;
  Vec2 localPosition;
};

}  // namespace tarsel
