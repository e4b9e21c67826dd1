#pragma once

#include <boost/describe/class.hpp>
#include <vector>
#include "puzzle/catalogue/BlockType.h"

namespace tarsel {

/// A saved board cell: its row and column, each from 1.
struct JsonVector2Int {
  int XCoordinate = 0;
  int YCoordinate = 0;

  friend bool operator==(JsonVector2Int, JsonVector2Int) = default;
};
BOOST_DESCRIBE_STRUCT(JsonVector2Int, (), (XCoordinate, YCoordinate))

/// What it takes to undo one drop.
struct SnapShotItemData {
  BlockType DroppedBlockType{};
  /// The id of the slot that the block came from.
  int SlotIndex = 0;
  bool IsDropToBoard = false;
  bool IsDropToHolder = false;
  /// The cells that the block filled.
  std::vector<JsonVector2Int> DropToBoardTileSet;
  /// The cells of the lines that it cleared.
  std::vector<JsonVector2Int> DropClearTileSet;
  int ObtainedScore = 0;
  /// The streak after the drop.
  int ContinuousTimes = 0;
};
BOOST_DESCRIBE_STRUCT(SnapShotItemData, (),
                      (DroppedBlockType, SlotIndex, IsDropToBoard, IsDropToHolder,
                       DropToBoardTileSet, DropClearTileSet, ObtainedScore, ContinuousTimes))

}  // namespace tarsel
