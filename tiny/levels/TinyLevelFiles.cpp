/*
 * Decodes the records of the level files into a grid and lists of cells per block, then checks
 * that they fit together. The parsers reject tiles outside the grid but accept odd block ids, tray
 * positions and solutions, so `CheckTinyLevel` has to pass before those are relied on. It strikes
 * solution cells off a copy of the grid, which exposes both overlaps and gaps.
 */
#include "tiny/levels/TinyLevelFiles.h"

#include <algorithm>
#include <stdexcept>

namespace tarsel {
namespace {

constexpr size_t kHeaderSize = 2;
constexpr size_t kRecordSize = 3;
/// Values above this name a block.
constexpr int kBlockBase = 20;
constexpr int kGameArea = static_cast<int>(TinyCellState::GameArea);

template <class Visit>
void ForEachRecord(LevelBytes file, size_t start, Visit visit) {
  // A file of 9 bytes read from 2 gives records at 2 and 5; the lone byte at 8 is left out.
  for (size_t at = start; at + kRecordSize <= file.size(); at += kRecordSize) {
    visit(file[at], file[at + 1], file[at + 2]);
  }
}

void Require(bool condition, const char* problem) {
  if (!condition) throw std::runtime_error(problem);
}

/// Takes the block's solution cells out of `uncovered`.
void CheckBlock(const TinyBlockCells::Entry& block, const std::vector<TinyCell>& places,
                Grid<int>& uncovered) {
  Require(block.id <= TinyGameMapData::kMaxBlockId, "a block has no colour");
  // Must come before the loop, which indexes both lists by the same `i`. A block without a
  // solution has no places and fails here.
  Require(places.size() == block.cells.size(), "a block and its solution differ in size");
  for (size_t i = 0; i < places.size(); ++i) {
    const TinyCell piece = block.cells[i];
    const TinyCell place = places[i];
    Require(piece.x < TinyGameMapData::kTrayColumns && piece.y < TinyGameMapData::kTrayRows,
            "a block lies outside the tray");
    // Compares offsets from the first cell, so the order counts too: tray cells (3,1), (4,1) match
    // board cells (7,5), (8,5), but not (8,5), (7,5).
    Require(place.x - places[0].x == piece.x - block.cells[0].x &&
                place.y - places[0].y == piece.y - block.cells[0].y,
            "a block and its solution differ in shape");
    Require(uncovered.Contains(place.y, place.x) && uncovered.At(place.y, place.x) == kGameArea,
            "a solution cell is not a free cell of the picture");
    // A second claim on this cell, by this block or another, now fails the check above.
    uncovered.At(place.y, place.x) = 0;
  }
}

}  // namespace

TinyGameMapData ParseTinyMap(LevelBytes tiles, LevelBytes tray) {
  TinyGameMapData map;
  // Without both size bytes the grid stays 0 by 0, which `CheckTinyLevel` rejects.
  if (tiles.size() >= kHeaderSize) {
    map.row = tiles[0];
    map.col = tiles[1];
  }
  map.gameTiles = Grid<int>(map.row, map.col);
  ForEachRecord(tiles, kHeaderSize, [&](int row, int column, int value) {
    if (value <= kBlockBase) map.gameTiles.At(row, column) = value;
  });
  ForEachRecord(tray, 0, [&](int x, int y, int value) {
    if (value > kBlockBase) map.gameBlocks.Add(value - kBlockBase, {x, y});
  });
  return map;
}

TinyBlockCells ParseTinyTips(LevelBytes tips) {
  TinyBlockCells solution;
  ForEachRecord(tips, kHeaderSize, [&](int x, int y, int value) {
    // 23 and 3 both file the cell under block 3.
    solution.Add(value > kBlockBase ? value - kBlockBase : value, {x, y});
  });
  return solution;
}

void CheckTinyLevel(const TinyGameMapData& map, const TinyBlockCells& solution) {
  Require(std::min(map.row, map.col) >= 2, "the grid is too small");
  Require(std::max(map.row, map.col) <= TinyGameMapData::kMaxSide, "the grid is too large");
  Require(!map.gameBlocks.Entries().empty(), "there is no block");
  Grid<int> uncovered = map.gameTiles;
  for (const auto& block : map.gameBlocks.Entries()) {
    CheckBlock(block, solution.CellsOf(block.id), uncovered);
  }
  Require(std::ranges::count(uncovered.Cells(), kGameArea) == 0,
          "the blocks do not cover the picture");
}

}  // namespace tarsel
