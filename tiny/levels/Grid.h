#pragma once

#include <cstddef>
#include <stdexcept>
#include <vector>

namespace tarsel {

/// A table addressed by row, counted from the top, and column, counted from the left.
template <class T>
class Grid {
 public:
  Grid() = default;
  Grid(int rows, int columns, const T& value = T{})
      : rows_(rows), columns_(columns), cells_(static_cast<size_t>(rows * columns), value) {}

  int Rows() const { return rows_; }
  int Columns() const { return columns_; }
  bool Contains(int row, int column) const {
    return row >= 0 && row < rows_ && column >= 0 && column < columns_;
  }
  /// Throws outside the table.
  T& At(int row, int column) { return cells_[IndexOf(row, column)]; }
  const T& At(int row, int column) const { return cells_[IndexOf(row, column)]; }
  /// Row by row.
  const std::vector<T>& Cells() const { return cells_; }

 private:
  size_t IndexOf(int row, int column) const {
    if (!Contains(row, column)) throw std::out_of_range("a cell lies outside the grid");
    return static_cast<size_t>(row) * columns_ + column;
  }

  int rows_ = 0;
  int columns_ = 0;
  std::vector<T> cells_;
};

}  // namespace tarsel
