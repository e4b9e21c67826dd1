/*
 * Wires the three buttons of the pause dialog and carries out the two ways of leaving a game.
 * Restart and home each raise their event at once and then hand a routine to Leave, which keeps
 * its handle. Both routines report first and may wait for an interstitial; only then do they ask
 * the gameplay manager to end or leave the game, so its data can still be read until that point.
 */
#include "screens/settings/PausePanel.h"

#include <utility>
#include "ads_analytics/events/EventLogger.h"
#include "ads_analytics/events/YuvEventTrackHelper.h"
#include "core/GameManager.h"
#include "core/audio/SoundManager.h"
#include "core/audio/VibrationManager.h"
#include "core/config/GameConst.h"
#include "core/user/UserData.h"
#include "platform/analytics/Umeng.h"
#include "platform/ui/Button.h"
#include "puzzle/gameplay/GameplayManager.h"
#include "puzzle/score/ScoreManager.h"
#include "screens/widgets/ButtonClick.h"
#include "screens/widgets/Interstitial.h"

namespace tarsel {
namespace {

// Leaving a game below this score costs no interstitial.
constexpr int kInterstitialScore = 100;

void ReportLeaving(const char* behaviourEvent, const char* umengEvent) {
  YuvEventTrackHelper::Get(behaviourEvent)
      .GameModeAndChallengeInfo()
      .LastGameInfo(GameplayManager::Instance().GameData())
      .Send();
  Umeng::Event(umengEvent, {{"game_mode", EventLogger::GameMode()}});
}

// A score of 99 goes straight on, while 100 or more waits for the interstitial.
Routine InterstitialIfDue(const char* placement) {
  if (ScoreManager::Instance().CurrentScore() >= kInterstitialScore) {
    co_await WaitForInterstitial(placement);
  }
}

}  // namespace

TARSEL_COMPONENT(PausePanel);

void PausePanel::Bind(Fields& fields) {
  BaseDialogAnimation::Bind(fields);
  fields.Bind("btnHome", btnHome);
  fields.Bind("btnRestart", btnRestart);
  fields.Bind("btnClose", btnClose);
}

void PausePanel::Start() {
  // Subscribes to the click directly and plays the click sound itself.
  btnClose->onClick.Subscribe(this, [this] {
    Hide();
    SoundManager::Instance().PlayButtonClick();
  });
  OnTap(*btnRestart, this, [this] {
    OnPauseRestart.Raise();
    Leave(HandleGameOverAndReplay());
  });
  OnTap(*btnHome, this, [this] {
    OnPauseHome.Raise();
    Leave(HandleDirectReturn());
  });
}

void PausePanel::Show() {
  YuvEventTrackHelper::Get("show_pause_page")
      .GameModeAndChallengeInfo()
      .With("enable_sound", SoundManager::Instance().IsSound())
      .With("enable_vibration", VibrationManager::Instance().IsVibration())
      .Send();
  Appear();
}

// Stops the earlier routine before starting the new one, so tapping restart and then home during
// the wait leads home only.
void PausePanel::Leave(Routine routine) {
  videoCoroutine.Stop();
  videoCoroutine = StartRoutine(std::move(routine));
}

Routine PausePanel::HandleGameOverAndReplay() {
  auto& gameplay = GameplayManager::Instance();
  ReportLeaving("pause_restart_game", "pause_restart_game");
  // Counts only normal games left before the required score was reached. This is read before the
  // replay call, while the game data still describes the game being left.
  if (gameplay.Mode() == StrategyMode::Normal &&
      !gameplay.GameData().HasReachedRequiredScoreOfEasyMode) {
    ++GameManager::Instance().UserData().CanClearRuleData.IntervalTimes;
  }
  co_await InterstitialIfDue("pause_replay");
  Hide();
  gameplay.HandleGameOverAndReplay("pause_then_restart");
}

Routine PausePanel::HandleDirectReturn() {
  ReportLeaving("pause_return_home", "pause_return_game");
  co_await InterstitialIfDue("pause_home");

  auto& gameplay = GameplayManager::Instance();
  // A challenge at or above its goal score is ended as a finished game and leads to the Challenge
  // tab, with its date stored before the return starts. A lower score or any other mode takes the
  // direct return to the Main tab.
  if (gameplay.Mode() == StrategyMode::DailyChallenge &&
      ScoreManager::Instance().CurrentScore() >= GameConst::ScoreOfChallengeGoal) {
    auto& game = GameManager::Instance();
    game.JustReachedDailyGoalDate = game.CurrentDailyChallengeItemData()->DailyDateTime;
    gameplay.HandleGameOverAndReturn(GameManager::TabName::Challenge, "pause_back_home");
  } else {
    gameplay.HandleDirectReturn(GameManager::TabName::Main, "pause_back_home");
  }
}

}  // namespace tarsel
