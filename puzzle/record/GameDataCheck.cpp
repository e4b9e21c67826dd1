/*
 * Checks a game read from a save part by part and gives the first fault it meets as text. Parts
 * that are absent are passed over. The order counts for the slots: their ids are checked before
 * their blocks, because the id check also turns away null entries.
 */
#include "puzzle/record/GameDataCheck.h"

#include <algorithm>
#include "puzzle/catalogue/BlockInformations.h"
#include "puzzle/record/GameData.h"

namespace tarsel {
namespace {

bool HoldsKnownBlock(const Slot_Save& slot) {
  return slot.IsEmpty || BlockInformations::IsKnown(slot.Block);
}

// The position decides the id, so the entry at index 0 must have id 1. A null entry fails, which
// lets the caller dereference each slot afterwards.
bool HasStandardIds(const std::vector<std::shared_ptr<Slot_Save>>& slots) {
  for (int i = 0; i < std::ssize(slots); ++i) {
    if (!slots[i] || slots[i]->Id != i + 1) return false;
  }
  return slots.size() == Slot_Save::kStandardSlotCount;
}

bool AreOnBoard(const std::vector<JsonVector2Int>& cells) {
  return std::ranges::all_of(
      cells, [](JsonVector2Int cell) { return IsOnBoard(cell.XCoordinate, cell.YCoordinate); });
}

// The ids run without a gap from -1 for the bonus slot over 0 for the holder to 3. An empty list
// of cells passes.
bool CanBeUndone(const SnapShotItemData& drop) {
  return BlockInformations::IsKnown(drop.DroppedBlockType) &&
         drop.SlotIndex >= Slot_Save::kBonusId && drop.SlotIndex <= Slot_Save::kStandardSlotCount &&
         AreOnBoard(drop.DropToBoardTileSet) && AreOnBoard(drop.DropClearTileSet);
}

}  // namespace

std::optional<std::string> FindGameDataFault(const GameData& game) {
  // An enum read as a number can hold a value without a name, so both ends are compared. A state
  // added after the last one must move the upper bound.
  if (game.GameplayState < GameplayState::None ||
      game.GameplayState > GameplayState::GameChanceToContinue) {
    return "its state is unknown";
  }
  if (game.Tiles && game.Tiles->size() != kBoardCellCount) return "its board is not 100 cells";
  if (game.Slots) {
    if (!HasStandardIds(*game.Slots)) return "its slots are not 1, 2 and 3";
    for (const auto& slot : *game.Slots) {
      if (!HoldsKnownBlock(*slot)) return "a slot holds an unknown block";
    }
  }
  if (game.HolderSlot) {
    if (game.HolderSlot->Id != Slot_Save::kHolderId) return "its holder has a wrong id";
    if (!HoldsKnownBlock(*game.HolderSlot)) return "its holder holds an unknown block";
  }
  if (game.SnapShotItemDataList && !std::ranges::all_of(*game.SnapShotItemDataList, CanBeUndone)) {
    return "an undo record names an unknown block, slot or cell";
  }
  return std::nullopt;
}

}  // namespace tarsel
