#pragma once

#include <boost/describe/enum.hpp>
#include <vector>

#include "tiny/levels/TinyGameMapData.h"

namespace tarsel {

/// The pieces of a picture's outline, each a template in "Prefabs/TinyTile". A side piece draws one
/// side of its cell, a corner piece two. Variants 2 and 3 stop short at one end, where the outline
/// turns inwards, and variant 4 at both.
// clang-format off
BOOST_DEFINE_ENUM_CLASS(TinyTileSideName,
    left_up_1, left_up_2, left_up_3, left_up_4,
    left_down_1, left_down_2, left_down_3, left_down_4,
    right_up_1, right_up_2, right_up_3, right_up_4,
    right_down_1, right_down_2, right_down_3, right_down_4,
    up_1, up_2, up_3, up_4,
    down_1, down_2, down_3, down_4,
    left_1, left_2, left_3, left_4,
    right_1, right_2, right_3, right_4)
// clang-format on

struct TinyTileSideModel {
  /// The cell that carries the piece; `x` is its row and `y` its column.
  struct {
    int x = 0;
    int y = 0;
  } SidePos;
  TinyTileSideName SideName = TinyTileSideName::left_up_1;
};

/// The outline around the filled cells, in drawing order: for the interior, the top and bottom
/// rows, the left and right columns, and the corners. The grid has at least two rows and two
/// columns.
std::vector<TinyTileSideModel> InitTinyBoardSideData(const Grid<TinyTileItemData>& tiles);

}  // namespace tarsel
