#pragma once

#include <string>
#include <vector>
#include "platform/base/Math.h"
#include "puzzle/board/ClearableTileSet.h"

namespace tarsel {

class Block;
class BlockPiece;
class Slot;
struct GameData;

/// The steps of putting one slot's block down, on the board or in the holder. Made for one call.
class BlockDrop {
 public:
  explicit BlockDrop(Slot& source);

  /// First half of a drop on the board: the pieces snap into the cells under them.
  void FillCells();
  /// Second half: clears the previewed lines, scores, pays for props and empties the slot.
  void SettleOnBoard();
  /// Deals when the hand is empty, then tests for the goal and for the end of the game.
  static void AfterBlockDrop();

  /// The whole drop into the holder, which must be empty and have a use left.
  void ParkInHolder();

 private:
  using Pieces = std::vector<BlockPiece*>;

  void OnBlockDrop();
  Pieces ClearLines(const ClearableTileSets& lines);
  static void DoDroppingBlock(Pieces& blockPieces, int divide);
  void CountClear(int lineCount);
  void ReportClear(const ClearableTileSets& lines, int points) const;
  std::string PropName() const;
  void Applaud(int lineCount, int points, Vec2 position) const;
  void ToggleOffRotateMode();
  void PayBonusBlock();
  void ReportPropUse(const char* eventName, int propsLeft) const;

  Slot& slot;
  Block& block;
  GameData& game;
};

}  // namespace tarsel
