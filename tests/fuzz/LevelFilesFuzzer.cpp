// The input is the three files of a Quest level, with a byte 255 between them.

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "tiny/board/TinyOutline.h"
#include "tiny/levels/TinyLevelFiles.h"

namespace tarsel {
namespace {

LevelBytes TakeFile(LevelBytes& input) {
  const size_t size = std::ranges::find(input, 255) - input.begin();
  const LevelBytes file = input.first(size);
  input = input.subspan(std::min(size + 1, input.size()));
  return file;
}

/// What the board does with a level that passed the check; nothing here may throw.
void Build(const TinyGameMapData& map, const TinyBlockCells& solution) {
  Grid<TinyTileItemData> tiles(map.row, map.col);
  for (int row = 0; row < map.row; ++row) {
    for (int column = 0; column < map.col; ++column) {
      tiles.At(row, column).TileType = static_cast<TinyCellState>(map.gameTiles.At(row, column));
    }
  }
  for (const auto& side : InitTinyBoardSideData(tiles)) tiles.At(side.SidePos.x, side.SidePos.y);
  for (const auto& block : map.gameBlocks.Entries()) {
    for (size_t piece = 0; piece < block.cells.size(); ++piece) {
      const TinyCell place = solution.CellsOf(block.id).at(piece);
      if (tiles.At(place.y, place.x).TileType != TinyCellState::GameArea) std::abort();
    }
  }
}

void Fuzz(LevelBytes input) {
  const LevelBytes tiles = TakeFile(input);
  const LevelBytes tray = TakeFile(input);
  const TinyBlockCells solution = ParseTinyTips(input);
  TinyGameMapData map;
  try {
    map = ParseTinyMap(tiles, tray);
    CheckTinyLevel(map, solution);
  } catch (const std::exception&) {
    return;
  }
  Build(map, solution);
}

}  // namespace
}  // namespace tarsel

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  tarsel::Fuzz({data, size});
  return 0;
}
