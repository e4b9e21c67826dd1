#pragma once

#include <cstdint>
#include <span>

#include "tiny/levels/TinyGameMapData.h"

namespace tarsel {

// A level is three files of three-byte records; a partial record at the end of one is ignored.
using LevelBytes = std::span<const std::uint8_t>;

/// `tiles` is rows, columns and then (row, column, kind) records; `tray` is (column, row, 20 +
/// block id) records. Throws for a tile outside the grid.
TinyGameMapData ParseTinyMap(LevelBytes tiles, LevelBytes tray);

/// Two unused bytes and then (column, row, block id with or without the 20) records.
TinyBlockCells ParseTinyTips(LevelBytes tips);

/// Throws, saying why, unless the level can be drawn and its solution wins it.
void CheckTinyLevel(const TinyGameMapData& map, const TinyBlockCells& solution);

}  // namespace tarsel
