/*
 * Plays the tutorial as one coroutine that lays out a lesson, starts the finger and waits for the
 * step kept in HelpManager to change. The drag events of GameManager, subscribed in Start, come in
 * from outside: a fitting drop moves the step on, a drag start hides the finger and a cancelled
 * drag brings it back. DoHelp runs the row, column and holder lessons in that order, with praise
 * after the first two. A finished and a skipped tutorial both end in CloseHelp.
 */
#include "screens/tutorial/HelpPanel.h"

#include <utility>
#include "ads_analytics/events/EventLogger.h"
#include "ads_analytics/events/YuvEventTrackHelper.h"
#include "core/GameManager.h"
#include "core/audio/SoundManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Group.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "puzzle/board/Board.h"
#include "puzzle/board/BoardManager.h"
#include "puzzle/board/Tile.h"
#include "puzzle/gameplay/GameplayManager.h"
#include "puzzle/modes/HelpManager.h"
#include "puzzle/slots/Slot.h"
#include "puzzle/slots/SlotManager.h"
#include "screens/play/GameView.h"
#include "screens/play/UiDisplayManager.h"
#include "screens/props/HolderSlot.h"
#include "screens/widgets/HintAnimations.h"

namespace tarsel {
namespace {

constexpr float kTipX = -36.8f;
constexpr float kTipFontSize = 48;
constexpr float kPraiseFontSize = 80;
constexpr float kPraiseDelay = 0.5f;
constexpr float kPraiseSeconds = 1;
constexpr float kPraiseFadeSeconds = 0.5f;
constexpr float kClosingSeconds = 1.5f;
// The cell that the finger points at in the two lessons on the board.
constexpr int kTargetRow = 6;
constexpr int kTargetColumn = 5;

int Step() { return HelpManager::Instance().HelpStep(); }
void SetStep(int step) { HelpManager::Instance().SetHelpStep(step); }
void ReportStep() { EventLogger::LogUserGuide(HelpManager::HelpTip(Step())); }

// True while a lesson still waits for its drop. Once the drop has moved the step to an End value,
// a cancelled drag no longer brings the finger back.
bool IsLessonRunning() {
  return Step() == HelpManager::Step1HorizontalLineBegin ||
         Step() == HelpManager::Step2VerticalLineBegin || Step() == HelpManager::Step4HolderBegin;
}

}  // namespace

TARSEL_COMPONENT(HelpPanel);

void HelpPanel::Bind(Fields& fields) {
  fields.Bind("helpFinger", helpFinger);
  fields.Bind("HelpTipCanvas", HelpTipCanvas);
  fields.Bind("HelpTipText", HelpTipText);
  fields.Bind("HelpSkipBtn", HelpSkipBtn);
  fields.Bind("mask", mask);
}

void HelpPanel::Start() {
  mask->Object()->SetActive(false);
  auto& game = GameManager::Instance();
  game.OnDragStart.Subscribe(this, [this] { OnDragStart(); });
  game.OnDragCancel.Subscribe(this, [this] { OnDragCancel(); });
  game.OnDrop.Subscribe(this, [this](DropPlace place) { OnDrop(place); });
  HelpSkipBtn->onClick.Subscribe(this, [this] { OnHelpSkipClick(); });
}

void HelpPanel::HelpAnimation(std::function<void()> helpAnimationEnd) {
  Object()->SetActive(true);
  StartRoutine(DoHelp(std::move(helpAnimationEnd)));
}

Routine HelpPanel::DoHelp(std::function<void()> helpAnimationEnd) {
  // Nothing of the first lesson is laid out yet when HelpAnimation returns to its caller.
  co_await NextFrame();
  co_await TeachRow();
  co_await PlayGoodJob();
  co_await TeachColumn();
  co_await PlayGoodJob();
  co_await TeachHolder();
  HelpTipCanvas->SetAlpha(0);
  co_await Seconds(kClosingSeconds);
  CloseHelp();
  // A skip stops this routine at one of the waits above, so the action is not run then.
  if (helpAnimationEnd) helpAnimationEnd();
}

// The step must already be at its Begin value, because the finger takes its route from it. The
// wait ends when OnDrop moves the step to doneStep.
Routine HelpPanel::PlayLesson(int doneStep) {
  PlayFingerAnimation();
  co_await Until([doneStep] { return Step() == doneStep; });
}

Routine HelpPanel::TeachRow() {
  SetStep(HelpManager::Step1HorizontalLineBegin);
  HelpTipCanvas->SetAlpha(1);
  HelpTipText->SetFontSize(kTipFontSize);
  HelpTipText->SetText("Place the blocks in a horizontal line. Now see what happens!");
  YuvEventTrackHelper::Get("show_user_guide").Send();
  co_await PlayLesson(HelpManager::Step1HorizontalLineEnd);
  // Logged after the wait, so the tip name sent is that of the End step.
  ReportStep();
}

Routine HelpPanel::TeachColumn() {
  HelpTipText->SetText("Now see what happens when you make a vertical line.");
  SetStep(HelpManager::Step2VerticalLineBegin);
  GameplayManager::Instance().AppearNextHelp();
  co_await PlayLesson(HelpManager::Step2VerticalLineEnd);
  ReportStep();
}

Routine HelpPanel::TeachHolder() {
  // Start switched the mask off. It needs no switching off after this lesson, the last one, since
  // the panel is then destroyed.
  mask->Object()->SetActive(true);
  HelpTipText->SetText("Learn to use HOLDER and have more choices.");
  SetStep(HelpManager::Step4HolderBegin);
  GameplayManager::Instance().AppearNextHelp();
  UiDisplayManager::Instance().GameView().OnDisplayHolderGuide(*this);
  // Done after the guide is laid out, so that the finger ends up last even if that call reordered
  // its siblings.
  helpFinger->Object()->SetAsLastSibling();
  co_await PlayLesson(HelpManager::Step4HolderEnd);
  GameplayManager::Instance().CompleteHolderHelp();
  ReportStep();
}

// Takes 2 seconds: a pause of 0.5, the praise for 1 and a fade of 0.5. The tip moves to x 0 and
// grows from 48 to 80 for the praise, and both are put back at the end.
Routine HelpPanel::PlayGoodJob() {
  co_await Seconds(kPraiseDelay);
  PlaceTip(0, kPraiseFontSize);
  HelpTipText->SetText("GOOD JOB!");
  co_await Seconds(kPraiseSeconds);
  const Tween fade = Tween::Fade(HelpTipCanvas.Get(), 0, kPraiseFadeSeconds);
  co_await Seconds(kPraiseFadeSeconds);
  // Its last step may still be due, and would hide the next tip.
  fade.Kill();
  PlaceTip(kTipX, kTipFontSize);
  // The tip is visible again from here with the praise still in it, so the next lesson has to set
  // its own text before it waits for anything.
  HelpTipCanvas->SetAlpha(1);
}

// Moves the tip sideways only and keeps its height.
void HelpPanel::PlaceTip(float x, float fontSize) {
  SceneObject* tip = HelpTipText->Object();
  tip->SetLocalPosition({x, tip->LocalPosition().y});
  HelpTipText->SetFontSize(fontSize);
}

// Moves a running lesson from its Begin step to its End step, which is what PlayLesson waits for.
// A drop on the holder counts only in the holder lesson, and a drop anywhere else only in the row
// and column lessons. With no lesson waiting the step stays as it is, so a further drop cannot
// skip ahead.
void HelpPanel::OnDrop(DropPlace dropPlace) {
  if (dropPlace == DropPlace::Holder) {
    if (Step() == HelpManager::Step4HolderBegin) SetStep(HelpManager::Step4HolderEnd);
  } else if (Step() == HelpManager::Step1HorizontalLineBegin) {
    SetStep(HelpManager::Step1HorizontalLineEnd);
  } else if (Step() == HelpManager::Step2VerticalLineBegin) {
    SetStep(HelpManager::Step2VerticalLineEnd);
  }
}

void HelpPanel::OnDragStart() { StopFingerAnimation(); }

void HelpPanel::OnDragCancel() {
  if (IsLessonRunning()) PlayFingerAnimation();
}

// The step picks the route: slot 2 to the holder in the holder lesson, otherwise slot 0 to the
// tile at row 6, column 5. Those slots and that tile must exist by the time a lesson starts.
void HelpPanel::PlayFingerAnimation() {
  const SlotManager& slots = SlotManager::Instance();
  const bool toHolder = Step() == HelpManager::Step4HolderBegin;
  // The slot is where its block rests, also while that is still on its way back from a drag.
  const Slot& from = *slots.Slots().at(toHolder ? Step4SlotIndex : 0);
  const SceneObject* to =
      toHolder
          ? slots.HolderSlot().Object()
          : BoardManager::Instance().CurrentBoard().FindTile(kTargetRow, kTargetColumn)->Object();
  // The loop repeats until it is killed, so an old one would go on moving the same finger against
  // the new one.
  fingerTween.Kill();
  fingerTween = LoopFinger(*helpFinger, from.Object()->Position(), to->Position());
}

void HelpPanel::StopFingerAnimation() {
  fingerTween.Kill();
  helpFinger->Object()->SetActive(false);
}

void HelpPanel::OnHelpSkipClick() {
  SoundManager::Instance().PlayButtonClick();
  // The moment reported is the tip name of the step reached so far, which can be a Begin or an End
  // step.
  YuvEventTrackHelper::Get("skip_user_guide")
      .With("skip_moment", HelpManager::HelpTip(Step()))
      .Send();
  GameplayManager::Instance().HandleHelpOver("help_skip");
  CloseHelp();
}

void HelpPanel::CloseHelp() {
  // The panel lasts to the end of the frame, in which no further lesson may be laid out.
  StopAllRoutines();
  // Raised after a skip as well, even if the holder lesson was never reached, so a listener must
  // not take it that the holder guide was on display.
  OnCompleteHolderGuide.Raise();
  Destroy(Object());
}

}  // namespace tarsel
