#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>
#include "puzzle/catalogue/BlockType.h"
#include "puzzle/record/BoardCells.h"

namespace tarsel {

class RandomGenerator;

/// The rules of the board without any view, written apart from the game's so that each checks the
/// other. Rows and columns count from 1, and a block is placed by the top left of its grid.
class PlainBoard {
 public:
  PlainBoard() = default;
  /// From `GameData::Tiles`.
  explicit PlainBoard(const std::vector<bool>& emptyCells);
  /// Rows from the top, separated by spaces; '#' is filled, and what is left out is empty.
  static PlainBoard FromPicture(std::string_view picture);
  /// Cells filled at random; a diagonal stays free, so that no line is full.
  static PlainBoard Scattered(RandomGenerator& random, int percentFilled);

  bool IsFilled(int row, int column) const { return clearsNeeded_[CellIndex(row, column)] > 0; }
  /// A puzzle's cell may need several clears before it is empty.
  void Fill(int row, int column, int clearsNeeded = 1) {
    clearsNeeded_[CellIndex(row, column)] = clearsNeeded;
  }
  bool Fits(BlockType type, int row, int column) const;
  /// Puts down a block that fits, clears what it completes and gives the number of lines.
  int Place(BlockType type, int row, int column);
  static int Points(BlockType type, int lines);

  /// In the form of `GameData::Tiles`.
  std::vector<bool> EmptyCells() const;
  std::string Picture() const;

 private:
  bool IsRowFull(int row) const;
  bool IsColumnFull(int column) const;

  std::array<signed char, kBoardCellCount> clearsNeeded_{};
};

}  // namespace tarsel
