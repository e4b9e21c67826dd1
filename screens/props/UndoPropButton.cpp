/*
 * Turns a tap into one step back. The tap handler checks that a prop may be used and that a
 * snapshot exists, leaves the rotate and bonus-block modes, and lets TryBackSnapShot take the
 * newest record. That rolls back score and streak, then the board, then gives the block back to
 * the holder or to its hand slot. The coin is spent and the use counted only after the restore has
 * succeeded.
 */
#include "screens/props/UndoPropButton.h"

#include <algorithm>

#include "ads_analytics/events/EventLogger.h"
#include "ads_analytics/events/YuvEventNameConstant.h"
#include "puzzle/board/Board.h"
#include "puzzle/drag/DraggableSlot.h"
#include "puzzle/drag/DraggableSlotManager.h"
#include "puzzle/gameplay/GameplayManager.h"
#include "puzzle/record/GameData.h"
#include "puzzle/score/ScoreManager.h"
#include "puzzle/score/SnapShotController.h"
#include "puzzle/slots/SlotManager.h"
#include "screens/play/GameView.h"
#include "screens/props/HolderSlot.h"

namespace tarsel {
namespace {

// Works out each tile from two lists: cells the drop filled are emptied, and empty cells it
// cleared are filled again. The filled list is tested first, so a cell in both lists ends up
// empty, as it was before the drop.
void RestoreBoard(Board& board, const SnapShotItemData& drop) {
  const auto lists = [](const std::vector<JsonVector2Int>& cells, const Tile& tile) {
    return std::ranges::count(cells, JsonVector2Int{tile.XCoordinate(), tile.YCoordinate()}) > 0;
  };
  for (const Ref<Tile>& tile : board.Tiles()) {
    if (lists(drop.DropToBoardTileSet, *tile)) {
      if (!tile->IsEmpty()) board.Clear(*tile);
    } else if (tile->IsEmpty() && lists(drop.DropClearTileSet, *tile)) {
      board.FillTileWithNewPiece(*tile);
    }
  }
}

void ReturnToHolder(BlockType block) {
  HolderSlot& holder = SlotManager::Instance().HolderSlot();
  // The saved record is replaced first, because the holder is then set up from it.
  GameData& gameData = GameplayManager::Instance().GameData();
  gameData.HolderSlot = Slot_Save::Holding(Slot_Save::kHolderId, block);
  holder.Setup(gameData.HolderSlot);
  holder.RefreshState();
}

void ReturnToHand(Slot& slot, BlockType block) {
  // Its slot is taken only when the drop emptied the hand; the set dealt then is thrown away.
  if (!slot.IsEmpty()) {
    // The block being dragged may belong to the set about to be cleared, so the drag is ended
    // first.
    DraggableSlotManager::Instance().InterruptDragSlot();
    SlotManager::Instance().ClearStandardSlotsOnly();
  }
  const auto record = slot.SlotSave();
  record->Block = block;
  record->IsEmpty = false;
  slot.Setup(record);
}

}  // namespace

TARSEL_COMPONENT(UndoPropButton);

int UndoPropButton::StoredCount() const { return ScoreManager::Instance().UndoCoins(); }

Event<>& UndoPropButton::StoredCountChanged() const {
  return ScoreManager::Instance().OnUndoCoinsUpdate;
}

void UndoPropButton::HandleOnStart() {
  SnapShotController::Instance().OnSnapShotCountChanged.Subscribe(this,
                                                                  [this] { RefreshPropCount(); });
}

void UndoPropButton::OnClick() {
  if (!canUseProp()) return ShowTip(KeepPlaying);
  if (!SnapShotController::Instance().CanUndo()) return ShowTip(CannotUndo);
  SendPropEvent(YuvEventNameConstant::CLICK_UNDO_PROP);
  View().CancelRotateState();
  View().ToggleOffBonusBlockState();
  if (!TryBackSnapShot()) return;

  ScoreManager::Instance().SpendUndoCoins(1);
  ++GameplayManager::Instance().GameData().UseUndoPropNums;
  SendPropEvent(YuvEventNameConstant::USE_UNDO_PROP);
  EventLogger::UseUndoProp();
}

bool UndoPropButton::TryBackSnapShot() {
  const auto drop = SnapShotController::Instance().TryBackSnapShot();
  if (!drop) return false;

  auto& scores = ScoreManager::Instance();
  scores.SetCurrentScore(scores.CurrentScore() - drop->ObtainedScore);
  // One is taken off the recorded streak: 3 goes back to 2, and 0 stays 0 instead of becoming -1.
  scores.SetContinuousTimes(std::max(drop->ContinuousTimes - 1, 0));
  if (drop->IsDropToBoard) RestoreBoard(View().Board(), *drop);

  if (drop->SlotIndex == Slot_Save::kHolderId) ReturnToHolder(drop->DroppedBlockType);
  for (const Ref<Slot>& slot : View().Slots()) {
    if (slot->Id() == drop->SlotIndex) ReturnToHand(*slot, drop->DroppedBlockType);
  }

  // Runs after board and hand are back, so it works on the restored state.
  SlotManager::Instance().UpdateCanFilterState();
  if (DraggableSlot* dragged = DraggableSlotManager::Instance().InDragSlot()) {
    dragged->OtherSlotUndoWhileInDragState();
  }
  return true;
}

}  // namespace tarsel
