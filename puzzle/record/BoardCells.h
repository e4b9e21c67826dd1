#pragma once

namespace tarsel {

/// The board's cells are named by row and column, each from 1, starting at the top left.
inline constexpr int kBoardSide = 10;
inline constexpr int kBoardCellCount = kBoardSide * kBoardSide;

constexpr bool IsOnBoard(int row, int column) {
  return row >= 1 && row <= kBoardSide && column >= 1 && column <= kBoardSide;
}

/// A cell's place in `GameData::Tiles`.
constexpr int CellIndex(int row, int column) { return (row - 1) * kBoardSide + (column - 1); }

}  // namespace tarsel
