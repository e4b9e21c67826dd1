/*
 * Loops a finger from the stuck slot to the holder and lets three game events steer it: a drag
 * start hides it, a cancelled drag shows it again, and a drop ends the hint. SetListener resets
 * before it subscribes, so repeated calls leave one set of handlers.
 */
#include "screens/props/UseHolderListener.h"

#include "core/GameManager.h"
#include "platform/resources/Fields.h"
#include "platform/ui/Image.h"
#include "puzzle/slots/Slot.h"
#include "screens/widgets/HintAnimations.h"

namespace tarsel {
namespace {

constexpr Vec2 kFromOffset{-50, 0};
constexpr Vec2 kToOffset{-75, 0};

}  // namespace

TARSEL_COMPONENT(UseHolderListener);

void UseHolderListener::Bind(Fields& fields) { fields.Bind("helpFinger", helpFinger); }

void UseHolderListener::SetListener(Slot& deadSlot, Slot& holderSlot) {
  ResetListener();
  hasInitialized = true;
  // Both ends are fixed here, so a replay after a cancelled drag follows the same path.
  from = deadSlot.Object()->Position() + kFromOffset;
  to = holderSlot.Object()->Position() + kToOffset;
  auto& game = GameManager::Instance();
  game.OnDragStart.Subscribe(this, [this] { StopFinger(); });
  game.OnDragCancel.Subscribe(this, [this] { PlayFinger(); });
  game.OnDrop.Subscribe(this, [this](DropPlace) { ResetListener(); });
  PlayFinger();
}

void UseHolderListener::ResetListener() {
  auto& game = GameManager::Instance();
  game.OnDragStart.Unsubscribe(this);
  game.OnDragCancel.Unsubscribe(this);
  game.OnDrop.Unsubscribe(this);
  StopFinger();
}

void UseHolderListener::PlayFinger() {
  // Ends a loop still running before its handle is overwritten.
  useHolderFingerTween.Kill();
  helpFinger->Object()->SetAsLastSibling();
  useHolderFingerTween = LoopFinger(*helpFinger, from, to);
}

void UseHolderListener::StopFinger() {
  useHolderFingerTween.Kill();
  helpFinger->Object()->SetActive(false);
}

}  // namespace tarsel
