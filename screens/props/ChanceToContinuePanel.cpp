/*
 * Runs a timed offer to park the stuck block in the holder. Setup borrows the slot area, remembers
 * the filled slot and subscribes to the events that can end the offer; the countdown starts only
 * when the dialog has faded in. A granted holder use starts the drop of the stuck block, and the
 * drop event then closes the dialog. A drop, a refusal and the timeout all end in OnCountDownEnd,
 * where isClosed lets only the first one through.
 */
#include "screens/props/ChanceToContinuePanel.h"

#include <string>
#include <utility>

#include "core/GameManager.h"
#include "core/audio/SoundManager.h"
#include "platform/resources/Fields.h"
#include "platform/ui/Button.h"
#include "platform/ui/Group.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "puzzle/drag/DraggableSlot.h"
#include "puzzle/drag/DraggableSlotManager.h"
#include "puzzle/slots/SlotManager.h"
#include "screens/play/GameplayEvent.h"
#include "screens/props/HolderSlot.h"
#include "screens/props/UseHolderListener.h"
#include "screens/widgets/ButtonClick.h"
#include "screens/widgets/HintAnimations.h"

namespace tarsel {
namespace {

constexpr float kSlotsRise = 114;
constexpr float kSlotsRiseSeconds = 2.f / 15;
constexpr float kDigitStartScale = 0.5f;
constexpr float kDigitFadeSeconds = 1.f / 3;

// A block still held when time runs out must not reach the holder of a finished game.
void PutBackDraggedBlock() {
  auto& drags = DraggableSlotManager::Instance();
  // The slot is read before the interruption because it is still needed for the cancel afterwards.
  // Without a drag nothing happens.
  if (DraggableSlot* dragged = drags.InDragSlot()) {
    drags.InterruptDragSlot();
    dragged->CancelDrag();
  }
}

}  // namespace

TARSEL_COMPONENT(ChanceToContinuePanel);

void ChanceToContinuePanel::Bind(Fields& fields) {
  BaseDialogAnimation::Bind(fields);
  fields.Bind("fingerHint", fingerHint);
  fields.Bind("countDownImg", countDownImg);
  fields.Bind("countDownText", countDownText);
  fields.Bind("noThxBtn", noThxBtn);
  fields.Bind("arrow", arrow);
}

void ChanceToContinuePanel::Setup(SceneObject& slotsTrans) {
  _legacySlotsTrans = &slotsTrans;
  slotsTrans.SetParent(content);
  // The slot area has just become a sibling of the arrow, so the arrow moves to the end to be
  // drawn over it.
  arrow->SetAsLastSibling();
  // The last filled slot wins, so the offer relies on a single one being left. At least one must
  // be filled, as the finger hint and ParkStuckBlock dereference _deadSlot.
  for (const Ref<Slot>& slot : SlotManager::Instance().Slots()) {
    if (!slot->IsEmpty()) _deadSlot = slot;
  }

  SlotManager::Instance().HolderSlot().OnObtainedHolderCount.Subscribe(
      this, [this] { ParkStuckBlock(); });
  // The place is ignored: a drop anywhere counts as success.
  GameManager::Instance().OnDrop.Subscribe(this, [this](DropPlace) { OnCountDownEnd(true); });
  OnTap(*noThxBtn, this, [this] {
    GameplayEvent(YuvEventNameConstant::CLICK_VIDEO_NO_THANKS).Send();
    OnCountDownEnd(false);
  });
  PlayAppearAnimation();
  GameplayEvent(YuvEventNameConstant::SHOW_VIDEO_HOLDER).Send();
}

void ChanceToContinuePanel::PlayAppearAnimation() {
  auto* contentGroup = content->GetComponent<Group>();
  contentGroup->SetAlpha(0);
  auto* slotsGroup = _legacySlotsTrans->GetComponent<Group>();
  slotsGroup->SetAlpha(0);
  const Vec2 rest = _legacySlotsTrans->Position();
  _legacySlotsTrans->SetPosition(rest - Vec2{0, kSlotsRise});

  // Two animations run side by side: the slots rise 114 units in 2/15 of a second, while the
  // content fades in over appearAnimationDuration. Only the second one leads on to the countdown.
  slotsTween =
      Tween::Sequence(this)
          .Append(Tween::MoveY(_legacySlotsTrans, rest.y, kSlotsRiseSeconds).SetEase(Ease::Linear))
          .Join(Tween::Fade(slotsGroup, 1, kSlotsRiseSeconds).SetEase(Ease::Linear));
  Tween::Fade(contentGroup, 1, appearAnimationDuration).OnComplete([this] {
    OnAppearAnimationEnd();
  });
}

void ChanceToContinuePanel::OnAppearAnimationEnd() {
  // A drop or a refusal may already have closed the dialog during the fade, and then no countdown
  // or sound may start.
  if (isClosed) return;
  BaseDialogAnimation::OnAppearAnimationEnd();
  HolderSlot& holder = SlotManager::Instance().HolderSlot();
  fingerHint->SetListener(*_deadSlot, holder);
  StartCountDown();
  BounceArrow(*arrow, holder.Object()->Position());
}

void ChanceToContinuePanel::StartCountDown() {
  countDownImg->SetFillAmount(1);
  Tween::Fill(countDownImg, 0, MaxCountDownSeconds).SetEase(Ease::Linear);
  SoundManager::Instance().PlayCountDown();

  // The digits run from 9 to 0, one second each, which fills the same ten seconds as the emptying
  // image.
  secondsLeft = MaxCountDownSeconds - 1;
  countDownText->SetText(std::to_string(secondsLeft));
  countDownText->Object()->SetScale(kDigitStartScale);
  // Each loop lasts one second: the digit grows from half to full size and fades during the last
  // third, from 2/3 on. The loop is endless, so OnCountDownEnd has to kill it.
  countDownTween =
      Tween::Sequence(this)
          .Append(Tween::Scale(countDownText->Object(), 1, 1).SetEase(Ease::Linear))
          .Insert(1 - kDigitFadeSeconds, Tween::Fade(countDownText, 0, kDigitFadeSeconds))
          .SetLoops(-1)
          .OnStepComplete([this] { OnSecondPassed(); });
}

void ChanceToContinuePanel::OnSecondPassed() {
  // After the ninth step the text shows 0; the tenth brings the counter to -1 and ends the offer.
  if (--secondsLeft < 0) return OnCountDownEnd(false);
  countDownText->SetText(std::to_string(secondsLeft));
  noThxBtn->Object()->SetActive(true);
}

// The drop closes this dialog, so its routine runs on the controller.
void ChanceToContinuePanel::ParkStuckBlock() {
  // A video result can still arrive after the offer was closed; it must not move a block then.
  if (isClosed) return;
  GameManager::Instance().StartRoutine(
      _deadSlot->GetComponent<DraggableSlot>()->DoDropToTempSlot());
}

void ChanceToContinuePanel::OnCountDownEnd(bool drop) {
  if (std::exchange(isClosed, true)) return;
  countDownTween.Kill();
  slotsTween.Kill(true);
  if (!drop) PutBackDraggedBlock();
  // OnClose has to come before Destroy, because the borrowed slot area is still a child of this
  // dialog until the listener takes it back.
  if (OnClose) OnClose(drop);
  Destroy(Object());
}

void ChanceToContinuePanel::OnDestroy() { SoundManager::Instance().StopCountDown(); }

}  // namespace tarsel
