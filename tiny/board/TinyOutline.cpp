#include "tiny/board/TinyOutline.h"

namespace tarsel {
namespace {

using enum TinyTileSideName;

/// From a cell to a neighbour.
struct Step {
  int rows = 0;
  int columns = 0;

  constexpr Step operator+(Step other) const {
    return {rows + other.rows, columns + other.columns};
  }
  constexpr Step operator-() const { return {-rows, -columns}; }
};
constexpr Step kUp{-1, 0}, kDown{1, 0}, kLeft{0, -1}, kRight{0, 1};

/// Appends the pieces of one cell. Whatever lies beyond the grid counts as empty.
class CellOutline {
 public:
  CellOutline(const Grid<TinyTileItemData>& tiles, int row, int column,
              std::vector<TinyTileSideModel>& pieces)
      : tiles_(tiles), row_(row), column_(column), pieces_(pieces) {}

  void Append() {
    if (!IsFilled({})) return;
    // On the rim of the grid the top side comes before the lower corners, elsewhere after them.
    const bool onRim = !IsOnGrid(kUp + kLeft) || !IsOnGrid(kDown + kRight);
    SetLeftUpSideBlock();
    SetRightUpSideBlock();
    if (onRim) SetUpSideBlock();
    SetLeftDownSideBlock();
    SetRightDownSideBlock();
    if (!onRim) SetUpSideBlock();
    SetDownSideBlock();
    SetRightSideBlock();
    SetLeftSideBlock();
  }

 private:
  void SetLeftUpSideBlock() { AppendCorner(left_up_1, kUp, kLeft); }
  void SetRightUpSideBlock() { AppendCorner(right_up_1, kUp, kRight); }
  void SetLeftDownSideBlock() { AppendCorner(left_down_1, kDown, kLeft); }
  void SetRightDownSideBlock() { AppendCorner(right_down_1, kDown, kRight); }
  void SetUpSideBlock() { AppendSide(up_1, kUp, kRight); }
  void SetDownSideBlock() { AppendSide(down_1, kDown, kRight); }
  void SetRightSideBlock() { AppendSide(right_1, kRight, kDown); }
  void SetLeftSideBlock() { AppendSide(left_1, kLeft, kDown); }

  void AppendCorner(TinyTileSideName family, Step vertical, Step horizontal) {
    if (IsFilled(vertical) || IsFilled(horizontal) || IsFilled(vertical + horizontal)) return;
    // The two diagonals at the ends of its arms, the upper one first.
    const Step upper = vertical.rows < 0 ? vertical + -horizontal : -vertical + horizontal;
    Add(family, IsFilled(upper), IsFilled(-upper));
  }

  /// The side that faces `out` and runs in the direction `along`.
  void AppendSide(TinyTileSideName family, Step out, Step along) {
    if (IsFilled(out)) return;
    const Step back = -along;
    const bool turnsAtStart = IsFilled(out + back);
    const bool turnsAtEnd = IsFilled(out + along);
    // An end that neither turns inwards nor goes on is a corner, whose piece draws the side. A side
    // that runs into the rim of the grid is drawn all the same when it goes on at its other end.
    const bool isDrawn = IsOnGrid(out) && !(IsOnGrid(back) && IsOnGrid(along))
                             ? IsFilled(back) || IsFilled(along)
                             : (turnsAtStart || IsFilled(back)) && (turnsAtEnd || IsFilled(along));
    if (isDrawn) Add(family, turnsAtStart, turnsAtEnd);
  }

  void Add(TinyTileSideName family, bool turnsAtFirst, bool turnsAtSecond) {
    const int name = static_cast<int>(family) + (turnsAtFirst ? 1 : 0) + (turnsAtSecond ? 2 : 0);
    pieces_.push_back({{row_, column_}, static_cast<TinyTileSideName>(name)});
  }

  bool IsOnGrid(Step step) const {
    return tiles_.Contains(row_ + step.rows, column_ + step.columns);
  }
  bool IsFilled(Step step) const {
    return IsOnGrid(step) &&
           tiles_.At(row_ + step.rows, column_ + step.columns).TileType != TinyCellState::Empty;
  }

  const Grid<TinyTileItemData>& tiles_;
  int row_;
  int column_;
  std::vector<TinyTileSideModel>& pieces_;
};

/// Appends the pieces of a grid, one region at a time.
struct GridOutline {
  void SetTinyBoardCenterSideBlock() {
    for (int row = 1; row < bottom; ++row) AppendRow(row);
  }
  void SetTinyBoardUpSideBlock() { AppendRow(0); }
  void SetTinyBoardDownSideBlock() { AppendRow(bottom); }
  void SetTinyBoardLeftSideBlock() { AppendColumn(0); }
  void SetTinyBoardRightSideBlock() { AppendColumn(right); }
  void SetTinyBoardAngleSideBlock() {
    for (int row : {0, bottom}) {
      for (int column : {0, right}) AppendCell(row, column);
    }
  }

  // Both leave out the cells at their ends.
  void AppendRow(int row) {
    for (int column = 1; column < right; ++column) AppendCell(row, column);
  }
  void AppendColumn(int column) {
    for (int row = 1; row < bottom; ++row) AppendCell(row, column);
  }
  void AppendCell(int row, int column) { CellOutline(tiles, row, column, pieces).Append(); }

  const Grid<TinyTileItemData>& tiles;
  std::vector<TinyTileSideModel>& pieces;
  int bottom = tiles.Rows() - 1;
  int right = tiles.Columns() - 1;
};

}  // namespace

std::vector<TinyTileSideModel> InitTinyBoardSideData(const Grid<TinyTileItemData>& tiles) {
  std::vector<TinyTileSideModel> pieces;
  GridOutline outline{tiles, pieces};
  outline.SetTinyBoardCenterSideBlock();
  outline.SetTinyBoardUpSideBlock();
  outline.SetTinyBoardDownSideBlock();
  outline.SetTinyBoardLeftSideBlock();
  outline.SetTinyBoardRightSideBlock();
  outline.SetTinyBoardAngleSideBlock();
  return pieces;
}

}  // namespace tarsel
