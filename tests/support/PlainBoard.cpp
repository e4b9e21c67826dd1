/*
 * Keeps the board as a count of clears still needed per cell, where 0 means empty, and applies
 * placement, line clearing and scoring to it. Boards come in from the record's form, a picture or
 * random filling. A caller checks `Fits` first, then calls `Place`, and passes the lines it
 * returns to `Points`.
 */
#include "support/PlainBoard.h"

#include <algorithm>
#include "platform/random/Random.h"
#include "puzzle/catalogue/BlockInformations.h"

namespace tarsel {

PlainBoard::PlainBoard(const std::vector<bool>& emptyCells) {
  // The record says which cells are empty, so the value is inverted: a filled cell needs one
  // clear. `at` throws if the vector is too short.
  for (int index = 0; index < kBoardCellCount; ++index)
    clearsNeeded_[index] = !emptyCells.at(index);
}

PlainBoard PlainBoard::FromPicture(std::string_view picture) {
  PlainBoard board;
  int row = 1;
  int column = 0;
  for (const char symbol : picture) {
    ++column;
    if (symbol == '#') board.Fill(row, column);
    // A space ends the row, so "##. #" fills (1, 1), (1, 2) and (2, 1).
    if (symbol == ' ') {
      ++row;
      column = 0;
    }
  }
  return board;
}

PlainBoard PlainBoard::Scattered(RandomGenerator& random, int percentFilled) {
  PlainBoard board;
  for (int row = 1; row <= kBoardSide; ++row) {
    for (int column = 1; column <= kBoardSide; ++column) {
      if (row != column && random.Next(100) < percentFilled) board.Fill(row, column);
    }
  }
  return board;
}

bool PlainBoard::Fits(BlockType type, int row, int column) const {
  return std::ranges::all_of(BlockInformations::GetChildPositionData(type).Cells(),
                             [&](BlockGrid::Cell cell) {
                               // The bounds test comes first, so that `IsFilled` is never asked
                               // about a cell off the board.
                               return IsOnBoard(row + cell.row, column + cell.column) &&
                                      !IsFilled(row + cell.row, column + cell.column);
                             });
}

bool PlainBoard::IsRowFull(int row) const {
  for (int column = 1; column <= kBoardSide; ++column) {
    if (!IsFilled(row, column)) return false;
  }
  return true;
}

bool PlainBoard::IsColumnFull(int column) const {
  for (int row = 1; row <= kBoardSide; ++row) {
    if (!IsFilled(row, column)) return false;
  }
  return true;
}

// Doesn't check the fit: a block laid over filled cells would reset their counts to 1.
int PlainBoard::Place(BlockType type, int row, int column) {
  const BlockGrid& grid = BlockInformations::GetChildPositionData(type);
  for (const BlockGrid::Cell cell : grid.Cells()) Fill(row + cell.row, column + cell.column);

  bool fullRows[kBoardSide + 1] = {};
  bool fullColumns[kBoardSide + 1] = {};
  int lines = 0;
  // Only lines the block's grid spans can have become full. All are found before any cell is
  // cleared, so a row and a column that cross both count.
  for (int r = row; r < row + grid.Rows(); ++r) lines += fullRows[r] = IsRowFull(r);
  for (int c = column; c < column + grid.Columns(); ++c) lines += fullColumns[c] = IsColumnFull(c);
  if (lines == 0) return 0;
  for (int r = 1; r <= kBoardSide; ++r) {
    for (int c = 1; c <= kBoardSide; ++c) {
      // A cell where a full row and column cross loses one clear, not two. A cell that needed 3
      // stays filled with 2. Cells of full lines hold at least 1, so no count falls below 0.
      if (fullRows[r] || fullColumns[c]) --clearsNeeded_[CellIndex(r, c)];
    }
  }
  return lines;
}

int PlainBoard::Points(BlockType type, int lines) {
  // The type's number divided by 100 gives its cells. With 4 cells, one line scores (4 + 10) * 1 =
  // 14 and three lines score (4 + 30) * 2 = 68.
  const int cells = static_cast<int>(type) / 100;
  return (cells + 10 * lines) * std::max(1, lines - 1);
}

std::vector<bool> PlainBoard::EmptyCells() const {
  std::vector<bool> cells;
  for (const int clears : clearsNeeded_) cells.push_back(clears == 0);
  return cells;
}

std::string PlainBoard::Picture() const {
  // Any count above 0 becomes '#', so a board read back from its picture needs just one clear per
  // cell.
  std::string picture;
  for (int row = 1; row <= kBoardSide; ++row) {
    if (row > 1) picture += ' ';
    for (int column = 1; column <= kBoardSide; ++column)
      picture += IsFilled(row, column) ? '#' : '.';
  }
  return picture;
}

}  // namespace tarsel
