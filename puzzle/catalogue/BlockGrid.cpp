/*
 * Reads a shape picture in one pass; its rows must be equally wide, as the last sets the width.
 */
#include "puzzle/catalogue/BlockGrid.h"

namespace tarsel {

BlockGrid::BlockGrid(std::string_view picture) {
  for (const char symbol : picture) {
    if (symbol == '/') {
      ++rows_;
      columns_ = 0;
      continue;
    }
    occupied_.push_back(symbol == '#');
    if (symbol == '#') cells_.push_back({rows_ - 1, columns_});
    ++columns_;
  }
}

}  // namespace tarsel
