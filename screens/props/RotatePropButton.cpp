/*
 * Runs the rotate mode and remembers in _lastRotateSlot the one block turned but not yet paid for.
 * Leaving the mode by cancelling turns that block back, while leaving it through a completed drop
 * just forgets it. ScoreManager supplies the count.
 */
#include "screens/props/RotatePropButton.h"

#include "ads_analytics/events/YuvEventNameConstant.h"
#include "puzzle/gameplay/GameplayManager.h"
#include "puzzle/score/ScoreManager.h"
#include "screens/play/GameView.h"
#include "screens/props/HolderSlot.h"

namespace tarsel {

TARSEL_COMPONENT(RotatePropButton);

int RotatePropButton::StoredCount() const { return ScoreManager::Instance().RotateCoins(); }

Event<>& RotatePropButton::StoredCountChanged() const {
  return ScoreManager::Instance().OnRotateCoinsUpdate;
}

void RotatePropButton::OnClick() {
  if (!AcceptToggle(YuvEventNameConstant::CLICK_ROTATE_PROP)) return;
  View().ToggleOffBonusBlockState();
  if (isOnPropMode) {
    CancelRotateMode();
  } else {
    SetMode(true);
  }
}

void RotatePropButton::SetMode(bool isOn) {
  isOnPropMode = isOn;
  // Reads isOnPropMode, so the flag has to be set first.
  HandleRotateMode();
  RefreshPropCount();
}

void RotatePropButton::HandleRotateMode() {
  const auto mark = [this](Slot& slot) {
    // Empty slots take the stop branch even in the mode, which clears a mark left from an earlier
    // block.
    if (isOnPropMode && !slot.IsEmpty()) {
      slot.StartRotateAnimation();
    } else {
      slot.StopRotateAnimation();
    }
  };
  for (const Ref<Slot>& slot : View().Slots()) mark(*slot);
  mark(View().HolderSlot());
}

void RotatePropButton::CancelRotateMode() {
  if (!isOnPropMode) return;
  SetMode(false);
  RevertLastRotation();
}

void RotatePropButton::CompleteDropRotate() {
  if (!isOnPropMode) return;
  SetMode(false);
  // Forgotten without a revert, so a later cancel cannot turn the dropped block back.
  _lastRotateSlot = nullptr;
}

void RotatePropButton::TapSlotInRotateMode(Slot& slot) {
  const GameplayState state = GameplayManager::Instance().GameplayState();
  // The mode itself is not checked here; that is up to the caller.
  if (!GameplayStateExtensive::IsInPlayingState(state) || slot.IsEmpty()) return;
  // One use pays for one block.
  if (_lastRotateSlot.Get() != &slot) RevertLastRotation();
  _lastRotateSlot = slot.TryRotateBlockIn() ? &slot : nullptr;
}

void RotatePropButton::RevertLastRotation() {
  if (_lastRotateSlot) _lastRotateSlot->RevertRotate();
  _lastRotateSlot = nullptr;
}

}  // namespace tarsel
