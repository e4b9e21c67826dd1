/*
 * Turns taps on its button into the pop-up's Show and Hide routines, with isOnPropMode recording
 * which of the two was started last. The count comes from ScoreManager, and nothing here spends
 * it.
 */
#include "screens/props/BonusBlockPropButton.h"

#include "ads_analytics/events/YuvEventNameConstant.h"
#include "puzzle/score/ScoreManager.h"
#include "screens/play/GameView.h"
#include "screens/props/BonusSlotContainer.h"

namespace tarsel {

TARSEL_COMPONENT(BonusBlockPropButton);

int BonusBlockPropButton::StoredCount() const { return ScoreManager::Instance().BonusCoins(); }

Event<>& BonusBlockPropButton::StoredCountChanged() const {
  return ScoreManager::Instance().OnBonusPieceCoinsUpdate;
}

void BonusBlockPropButton::OnClick() {
  // A tap while the pop-up slides is ignored before the toggle is considered, so taps cannot start
  // a hide in the middle of a show.
  if (View().BonusSlotContainer().IsBusy()) return;
  if (!AcceptToggle(YuvEventNameConstant::CLICK_BONUS_BLOCK_PROP)) return;
  View().CancelRotateState();
  SetMode(!isOnPropMode);
}

void BonusBlockPropButton::CancelBonusBlockMode() {
  if (isOnPropMode) SetMode(false);
}

void BonusBlockPropButton::SetMode(bool isOn) {
  isOnPropMode = isOn;
  BonusSlotContainer& popUp = View().BonusSlotContainer();
  // CancelBonusBlockMode has no busy check, so the previous move may still be running here.
  popUpRoutine.Stop();
  popUpRoutine = StartRoutine(isOn ? popUp.Show() : popUp.Hide());
  RefreshPropCount();
}

}  // namespace tarsel
