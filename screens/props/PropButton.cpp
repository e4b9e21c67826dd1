/*
 * Shared behaviour of the prop buttons: it filters taps, shows the count and dims the button when
 * nothing can be used. Derived classes supply the stored count, its change event and the click
 * action. Changes to the count only set needsRefresh, and LateUpdate does the redraw. Start
 * subscribes to both sources of the count, the user record and the currency offset.
 */
#include "screens/props/PropButton.h"

#include <utility>

#include "core/events/CurrencyOffsetService.h"
#include "platform/resources/Fields.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "puzzle/drag/DraggableSlotManager.h"
#include "puzzle/gameplay/GameplayManager.h"
#include "screens/play/GameView.h"
#include "screens/play/GameplayEvent.h"
#include "screens/play/UiDisplayManager.h"
#include "screens/widgets/ButtonClick.h"

namespace tarsel {
namespace {

constexpr float kUnavailableOpacity = 0.5f;

}  // namespace

void PropButton::Bind(Fields& fields) {
  fields.Bind("contentIcon", contentIcon);
  fields.Bind("button", button);
  fields.Bind("countText", countText);
  fields.Bind("countRoot", countRoot);
  fields.Bind("bgOutline", bgOutline);
}

void PropButton::Start() {
  OnTap(*button, this, [this] {
    // Finishing the pending drop comes first, so that the state check below sees the outcome of
    // that drop.
    DraggableSlotManager::Instance().CompletePendingDrop();
    // The bar stays in reach while a reward holds back the end banner; an undo would be wasted.
    if (GameplayManager::Instance().GameplayState() == GameplayState::GameStart) OnClick();
  });
  RefreshPropCount();
  StoredCountChanged().Subscribe(this, [this] { RefreshPropCount(); });
  CurrencyOffsetService::Instance().onCurrencyOffsetChanged.Subscribe(
      this, [this](tarsel::PropType changed, bool) {
        // The event is shared by all prop types, so changes to the others are skipped.
        if (changed == PropType()) RefreshPropCount();
      });
  HandleOnStart();
}

void PropButton::LateUpdate() {
  // Several requests in one frame cost one redraw. The flag is cleared beforehand, so a request
  // made during Redraw survives to the next frame.
  if (std::exchange(needsRefresh, false)) Redraw();
}

int PropButton::PropCount() const {
  // With 5 uses stored and an offset of 2 still held back, the button shows 3.
  return StoredCount() - CurrencyOffsetService::Instance().GetCurrencyOffset(PropType());
}

Button& PropButton::ActionButton() const { return *button; }
SceneObject& PropButton::EffectTargetTrans() const { return *countRoot; }

void PropButton::Redraw() {
  countText->SetText(std::to_string(PropCount()));
  countRoot->SetActive(canUseProp() && !isOnPropMode);
  // An active mode keeps the full look even at a count of zero, so the player can still switch it
  // off. The badge is hidden meanwhile.
  if (canUseProp() || isOnPropMode) {
    ShowAvailableState();
  } else {
    ShowUnavailableState();
  }
}

void PropButton::ShowAvailableState() { SetOpacity(1); }
void PropButton::ShowUnavailableState() { SetOpacity(kUnavailableOpacity); }
void PropButton::ToggleOutline(bool isOn) { bgOutline->SetEnabled(isOn); }

void PropButton::SetOpacity(float opacity) {
  button->GetComponent<Image>()->SetAlpha(opacity);
  contentIcon->SetAlpha(opacity);
}

// Works only in the play scene, as Instance throws elsewhere.
GameView& PropButton::View() { return UiDisplayManager::Instance().GameView(); }
void PropButton::ShowTip(const std::string& tip) { View().ShowPropsTip(tip, *this); }

void PropButton::SendPropEvent(const std::string& name) const {
  // Reports the stored count, which can be higher than the one on screen while an offset is
  // pending.
  GameplayEvent(name).With("prop_nums", StoredCount()).Send();
}

}  // namespace tarsel
