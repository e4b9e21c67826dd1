/*
 * Slides a one-block slot into view and out again. Show refills the slot on each call and Hide
 * empties it, while both share Move, which runs the tween and keeps isBusy set until the slide is
 * over.
 */
#include "screens/props/BonusSlotContainer.h"

#include "platform/resources/Fields.h"
#include "platform/ui/Group.h"
#include "puzzle/slots/Slot.h"

namespace tarsel {
namespace {

constexpr float kMoveSeconds = 2.f / 15;

}  // namespace

TARSEL_COMPONENT(BonusSlotContainer);

void BonusSlotContainer::Bind(Fields& fields) {
  fields.Bind("BonusSlot", BonusSlot);
  fields.Bind("destTrans", destTrans);
  fields.Bind("group", group);
}

Routine BonusSlotContainer::Show() {
  Object()->SetActive(true);
  appearTween.Kill(true);
  const Vec2 rest = destTrans->Position();
  // With a resting y of 300 the pop-up starts at 224 and rises 76 units to its place.
  Object()->SetPosition(rest - Vec2{0, OffsetY});
  group->SetAlpha(0);
  group->SetBlocksRaycasts(true);
  BonusSlot->Setup(Slot_Save::Holding(Slot_Save::kBonusId, BlockType::Single_101));
  BonusSlot->UpdateCanFilterState();
  co_await Move(rest.y, 1);
}

Routine BonusSlotContainer::Hide() {
  appearTween.Kill(true);
  // The block is about to be destroyed, so it must not be picked up on the way out.
  group->SetBlocksRaycasts(false);
  co_await Move(destTrans->Position().y - OffsetY, 0);
  // Deactivating and clearing wait for the slide to end, so the block stays visible while it fades
  // out.
  Object()->SetActive(false);
  BonusSlot->Clear(true);
}

Routine BonusSlotContainer::Move(float y, float alpha) {
  appearTween = Tween::Sequence(this)
                    .Append(Tween::MoveY(Object(), y, kMoveSeconds).SetEase(Ease::Linear))
                    .Join(Tween::Fade(group, alpha, kMoveSeconds).SetEase(Ease::Linear));
  isBusy = true;
  // The busy time is a wait as long as the tween, about 0.13 seconds, and not a callback from the
  // tween.
  co_await Seconds(kMoveSeconds);
  isBusy = false;
}

}  // namespace tarsel
