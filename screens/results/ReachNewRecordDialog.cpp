/*
 * Runs the in-game record celebration as a chain of routines. Start launches Open, which pops the
 * message with the button hidden, waits a frame, reports the showing, starts the particles and the
 * halo, and then wires the button. A tap runs Continue, which waits for an interstitial and hides
 * the dialog. The record type picks the message, the events and the ad placement.
 */
#include "screens/results/ReachNewRecordDialog.h"

#include "ads_analytics/events/EventLogger.h"
#include "ads_analytics/events/YuvEventTrackHelper.h"
#include "platform/animation/Particles.h"
#include "platform/ui/Button.h"
#include "platform/ui/Group.h"
#include "puzzle/gameplay/GameplayManager.h"
#include "puzzle/score/ScoreManager.h"
#include "screens/widgets/ButtonClick.h"
#include "screens/widgets/Interstitial.h"

namespace tarsel {
namespace {

constexpr float kPopSeconds = 0.5f;
constexpr float kPopStartScale = 0.3f;
constexpr float kHaloTurnDegrees = -180;
constexpr float kHaloTurnSeconds = 2.5f;

}  // namespace

TARSEL_COMPONENT(ReachNewRecordDialog);

void ReachNewRecordDialog::Bind(Fields& fields) {
  fields.Bind("effect", effect);
  fields.Bind("todayBestContent", todayBestContent);
  fields.Bind("newBestContent", newBestContent);
  fields.Bind("haloImg", haloImg);
  fields.Bind("continueBtn", continueBtn);
  fields.Bind("contentContainer", contentContainer);
}

void ReachNewRecordDialog::Start() { StartRoutine(Open()); }

Routine ReachNewRecordDialog::Open() {
  PopMessage();
  co_await NextFrame();

  ReportShown();
  effect->Object()->SetActive(true);
  effect->Play();
  // Each loop adds another -180 degrees to the last, so the halo turns on without jumping back, at
  // an even 72 degrees a second.
  looperRotate = Tween::Rotate(haloImg, kHaloTurnDegrees, kHaloTurnSeconds)
                     .SetEase(Ease::Linear)
                     .SetLoops(-1, LoopType::Incremental);
  OnTap(*continueBtn, this, [this] {
    // A new tap replaces a routine that is still waiting, so at most one is under way.
    continueCoroutine.Stop();
    continueCoroutine = StartRoutine(Continue());
  });
}

void ReachNewRecordDialog::PopMessage() {
  const bool allTime = recordType == Record::NewBest;
  newBestContent->SetActive(allTime);
  todayBestContent->SetActive(!allTime);
  continueBtn->Object()->SetActive(false);

  // One value drives both the fade and the size: 0 gives a scale of 0.3, 0.5 gives 0.65 and 1
  // gives full size.
  const auto swell = [this, message = allTime ? newBestContent : todayBestContent](float value) {
    contentContainer->SetAlpha(value);
    message->SetScale(Lerp(kPopStartScale, 1.f, value));
  };
  // Applied once by hand, so the message is not seen at full size before the tween's first step.
  swell(0);
  Tween::Value(this, 0, 1, kPopSeconds, swell).SetEase(Ease::OutBack).OnComplete([this] {
    continueBtn->Object()->SetActive(true);
    canClose = true;
  });
}

void ReachNewRecordDialog::ReportShown() const {
  const bool allTime = recordType == Record::NewBest;
  const GameData& game = GameplayManager::Instance().GameData();
  YuvEventTrackHelper::Get(allTime ? "show_new_best_inner" : "show_today_best_inner")
      .UsePropInfo(game)
      .SimpleGameInfo(game)
      .With("score", ScoreManager::Instance().CurrentScore())
      .Send();
  if (allTime) {
    EventLogger::ShowNewBestInner();
  } else {
    EventLogger::ShowTodayBestInner();
  }
}

Routine ReachNewRecordDialog::Continue() {
  if (!canClose) co_return;
  co_await WaitForInterstitial(recordType == Record::NewBest ? "on_reached_newbest"
                                                             : "on_reached_todaybest");
  Hide();
}

void ReachNewRecordDialog::Hide() {
  // The halo's tween loops forever, so it is ended here before its object is destroyed. OnClose
  // then runs while the dialog still exists.
  looperRotate.Kill();
  if (OnClose) OnClose();
  Destroy(Object());
}

}  // namespace tarsel
