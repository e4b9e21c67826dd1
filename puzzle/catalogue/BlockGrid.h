#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace tarsel {

/// The cells of a shape inside its bounding box. Row 0 is the top, column 0 the left.
class BlockGrid {
 public:
  struct Cell {
    int row = 0;
    int column = 0;

    friend bool operator==(Cell, Cell) = default;
  };

  /// Rows of '#' (a cell) and '.' (a gap), separated by '/'.
  explicit BlockGrid(std::string_view picture);

  int Rows() const { return rows_; }
  int Columns() const { return columns_; }
  /// False outside the box too.
  bool At(int row, int column) const {
    return row >= 0 && row < rows_ && column >= 0 && column < columns_ &&
           occupied_[row * columns_ + column];
  }
  /// The occupied cells, row after row.
  std::span<const Cell> Cells() const { return cells_; }

 private:
  int rows_ = 1;
  int columns_ = 0;
  std::vector<bool> occupied_;
  std::vector<Cell> cells_;
};

}  // namespace tarsel
