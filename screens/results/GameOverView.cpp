/*
 * Drives the result dialog of a finished game. OnCreate wires the buttons and the tournament row;
 * Show fills in the scores, picks the new-best or the plain layout, prepares it and starts the
 * appearance. Once that animation ends, a routine counts the old best up to the new one and plays
 * the effects. Two flags in the shared game data decide the layout and the routine, and the
 * all-time best takes precedence over today's.
 */
#include "screens/results/GameOverView.h"

#include <fmt/format.h>
#include <algorithm>
#include "ads_analytics/events/YuvEventTrackHelper.h"
#include "core/GameManager.h"
#include "core/audio/SoundManager.h"
#include "core/audio/VibrationManager.h"
#include "core/config/GameConst.h"
#include "core/config/TextUtils.h"
#include "core/store/CommonDataManager.h"
#include "core/user/UserData.h"
#include "meta/milestones/PropTaskManager.h"
#include "meta/tournament/RankManager.h"
#include "platform/analytics/Umeng.h"
#include "platform/ui/Button.h"
#include "platform/ui/Group.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "puzzle/gameplay/GameplayManager.h"
#include "puzzle/score/ScoreManager.h"
#include "screens/dialogs/CommonTransitionView.h"
#include "screens/dialogs/WindowUtils.h"
#include "screens/results/GameOverRewardItem.h"
#include "screens/widgets/ButtonClick.h"
#include "screens/widgets/CountUp.h"

namespace tarsel {
namespace {

constexpr float kTipFadeSeconds = 4.f / 15;
constexpr float kTipHoldSeconds = 4.f / 3;
constexpr float kCountUpSeconds = 0.6f;
constexpr float kCrownDelay = 1.f / 6;
constexpr float kCrownHoldSeconds = 1;
constexpr float kCrownStartScale = 0.5f;
constexpr float kCrownPeakScale = 1.2f;
constexpr float kTodayPeakScale = 1.06f;
constexpr float kTodaySparkDelay = 1.f / 15;
constexpr float kPopSeconds = 0.2f;

const GameData& Game() { return GameplayManager::Instance().GameData(); }

// Starts the count and then waits for the same time, so a routine awaiting this goes on when the
// final number stands. The text comes as a Ref by value, which the coroutine keeps for itself
// across the wait.
Routine CountUpBest(Ref<Text> text, int from, int to) {
  CountUp(*text, from, to, kCountUpSeconds);
  co_await Seconds(kCountUpSeconds);
}

}  // namespace

TARSEL_COMPONENT(GameOverView);

void GameOverView::Bind(Fields& fields) {
  BaseDialogAnimation::Bind(fields);
  fields.Bind("btnNewGame", btnNewGame);
  fields.Bind("btnClose", btnClose);
  fields.Bind("btnDailyChallenge", btnDailyChallenge);
  fields.Bind("ScoreText", ScoreText);
  fields.Bind("NewBestText_GameOver", NewBestText_GameOver);
  fields.Bind("TodayBestText", TodayBestText);
  fields.Bind("NewBestText_NewBest", NewBestText_NewBest);
  fields.Bind("dailyChallengeLockedState", dailyChallengeLockedState);
  fields.Bind("dailyChallengeUnlockedState", dailyChallengeUnlockedState);
  fields.Bind("dailyChallengeNewTip", dailyChallengeNewTip);
  fields.Bind("UnlockTipText", UnlockTipText);
  fields.Bind("unlockTipContent", unlockTipContent);
  fields.Bind("gameOverRewardItem", gameOverRewardItem);
  fields.Bind("NewBestText_NewBestStartY", NewBestText_NewBestStartY);
  fields.Bind("NewBestText_NewBestEndY", NewBestText_NewBestEndY);
  fields.Bind("newBestContent", newBestContent);
  fields.Bind("gameOverContent", gameOverContent);
  fields.Bind("newBestTitle", newBestTitle);
  fields.Bind("gameOverTitle", gameOverTitle);
  fields.Bind("newBestCrown", newBestCrown);
  fields.Bind("newBestSparkEffect", newBestSparkEffect);
  fields.Bind("newBestConfettiEffect", newBestConfettiEffect);
  fields.Bind("newBestCrownHalo", newBestCrownHalo);
  fields.Bind("todayBestSparkEffect", todayBestSparkEffect);
  fields.Bind("_rankEnterBtn", _rankEnterBtn);
  fields.Bind("_curRank", _curRank);
}

void GameOverView::OnCreate() {
  OnTap(*btnNewGame, this, [this] {
    Hide();
    GameplayManager::Instance().HandleGameOverAndReplay("normal_game_fail_then_restart");
  });
  OnTap(*btnClose, this, [] {
    GameplayManager::Instance().HandleGameOverAndReturn(GameManager::TabName::Main,
                                                        "normal_game_fail_then_back_home");
  });
  SetUpChallengeButton();
  SetUpTournamentRow();
}

void GameOverView::SetUpChallengeButton() {
  const auto& settings = CommonDataManager::Instance();
  const bool unlocked = settings.IsDailyChallengeUnlocked();
  dailyChallengeUnlockedState->SetActive(unlocked);
  dailyChallengeLockedState->SetActive(!unlocked);
  dailyChallengeNewTip->SetActive(!settings.HasDisplayChallengeCourse());
  UnlockTipText->SetText(TextUtils::GameOverLockTipTemplate +
                         std::to_string(GameConst::ScoreOfUnlockChallenge));
  // The tip stays active but transparent; ShowUnlockTip brings it in by fading.
  unlockTipContent->SetAlpha(0);

  // The lock state is captured by value, so a tap is answered according to the state drawn above.
  OnTap(*btnDailyChallenge, this, [this, unlocked] {
    if (!unlocked) return ShowUnlockTip();
    GameplayManager::Instance().HandleGameOverAndReturn(GameManager::TabName::Challenge,
                                                        "normal_game_fail_then_goto_challenge");
  });
}

// Fades the tip in, holds it and fades it out: 4/15 + 4/3 + 4/15, about 1.87 seconds. Further taps
// in that time are ignored, and the last step of the sequence clears the flag so that the tip can
// be shown again.
void GameOverView::ShowUnlockTip() {
  if (unlockTipFading) return;
  unlockTipFading = true;
  Tween::Sequence(this)
      .Append(Tween::Fade(unlockTipContent.Get(), 1, kTipFadeSeconds))
      .AppendInterval(kTipHoldSeconds)
      .Append(Tween::Fade(unlockTipContent.Get(), 0, kTipFadeSeconds))
      .AppendCallback([this] { unlockTipFading = false; });
}

void GameOverView::SetUpTournamentRow() {
  auto& tournament = RankManager::Instance();
  const bool running = tournament.CurRankState() == RankState::Active;
  _curRank->Object()->SetActive(running);
  _rankEnterBtn->Object()->SetActive(running);
  // Without a running tournament both widgets are hidden, and no list is refreshed or tap handler
  // attached.
  if (!running) return;

  // The lists are rebuilt only after the dialog opens; the place must count this game already.
  tournament.refreshTotalRankList();
  _curRank->SetText(fmt::format("Tournament position:  {}", tournament.CurTotalRank()));
  _rankEnterBtn->Object()->Find("NewTip")->SetActive(
      !CommonDataManager::Instance().FirstShowRankPanel());
  OnTap(*_rankEnterBtn, this, [this] {
    CommonTransitionView::Cover(
        *this, [this] { WindowUtils::ShowRankPanel(*Object()->Parent(), false, nullptr); });
  });
}

// Picks by the same flag as Show, so the number goes to the layout that is visible.
Text& GameOverView::NewBestText() const {
  return IsHighestScore() ? *NewBestText_NewBest : *NewBestText_GameOver;
}

bool GameOverView::IsHighestScore() const { return Game().IsHighestScore; }

bool GameOverView::IsTodayBest() const { return Game().IsTodayBestScore; }

void GameOverView::Show() {
  ScoreText->SetText(std::to_string(ScoreManager::Instance().CurrentScore()));
  // Both bests are shown as they stood before this game, which gives the later count-up its
  // starting number.
  NewBestText().SetText(std::to_string(Game().HighestScoreBefore));
  TodayBestText->SetText(std::to_string(Game().TodayBestScoreBefore));

  const bool newBest = IsHighestScore();
  newBestTitle->SetActive(newBest);
  newBestContent->SetActive(newBest);
  gameOverTitle->SetActive(!newBest);
  gameOverContent->SetActive(!newBest);
  if (newBest) {
    PrepareNewBest();
  } else {
    PreparePlainResult();
  }
  // The layout is prepared before the dialog appears, so the effects are already hidden and the
  // number is in its starting place when it comes into view.
  Appear();
  auto& milestones = PropTaskManager::Instance();
  // Must come before the current task state is read, as the reward item dereferences what it is
  // given.
  milestones.EnsureChain();
  gameOverRewardItem->Setup(milestones.CurrentTaskState());
}

// Counts and reports this showing, then puts the crown, the effects, the halo and the number into
// the state from which CelebrateNewBest and CrownNewBest animate them.
void GameOverView::PrepareNewBest() {
  auto& settings = CommonDataManager::Instance();
  // Raised before the event is sent, so show_times includes this showing: a stored 0 is reported
  // as 1.
  settings.SetHistoryDisplayNewBest(settings.HistoryDisplayNewBest() + 1);
  YuvEventTrackHelper::Get("show_new_best")
      .With("score", ScoreManager::Instance().CurrentScore())
      .With("show_times", settings.HistoryDisplayNewBest())
      .SimpleGameInfo(Game())
      .UsePropInfo(Game())
      .With("next_milestone_score", PropTaskManager::Instance().NextMilestoneScore())
      .Send();
  Umeng::Event("show_new_best");

  newBestCrown->Object()->SetActive(false);
  newBestConfettiEffect->SetActive(false);
  newBestSparkEffect->SetActive(false);
  newBestCrownHalo->SetColor({1, 1, 1, 0});
  SceneObject* best = NewBestText_NewBest->Object();
  // Only the height changes; CrownNewBest later lifts the number to its end height.
  best->SetLocalPosition({best->LocalPosition().x, NewBestText_NewBestStartY});
}

void GameOverView::PreparePlainResult() {
  SoundManager::Instance().PlayGameResult();
  todayBestSparkEffect->SetActive(false);
  // A result without any record is done here, with its sound played and the spark hidden.
  if (!IsTodayBest()) return;
  auto& settings = CommonDataManager::Instance();
  settings.SetHistoryDisplayTodayBest(settings.HistoryDisplayTodayBest() + 1);
  // There may be no record for today, in which case only the overall count above goes up.
  if (auto* today = ScoreManager::Instance().TodayBestInfo()) ++today->DisplayTodayBestTimes;
}

// The celebrations wait for the dialog to be fully in place. A score that is both the all-time and
// today's best gets only the all-time celebration.
void GameOverView::OnAppearAnimationEnd() {
  BaseDialogAnimation::OnAppearAnimationEnd();
  if (IsHighestScore()) {
    StartRoutine(CelebrateNewBest());
  } else if (IsTodayBest()) {
    StartRoutine(CelebrateTodayBest());
  }
}

// Plays the steps one after another: 0.6 seconds of counting, a pause of 1/6, the crown's pop of
// 0.2, a hold of 1 and a settling of 0.2, about 2.17 seconds in all.
Routine GameOverView::CelebrateNewBest() {
  SoundManager::Instance().PlayScorePlus();
  co_await CountUpBest(NewBestText_NewBest, Game().HighestScoreBefore,
                       ScoreManager::Instance().HistoryHighestScore());
  co_await Seconds(kCrownDelay);
  co_await CrownNewBest();
  co_await Seconds(kCrownHoldSeconds);

  // Shrunk to nothing before it is activated, so the spark grows in without a flash at full size,
  // while the crown settles from 1.2 back to 1.
  newBestSparkEffect->SetScale(0.f);
  newBestSparkEffect->SetActive(true);
  Tween::Scale(newBestCrown->Object(), 1.f, kPopSeconds);
  Tween::Scale(newBestSparkEffect, 1.f, kPopSeconds);
  co_await Seconds(kPopSeconds);
}

// Pops the crown from half size to 1.2 while it fades in. It is left at that peak, and the caller
// brings it back to normal size.
Routine GameOverView::CrownNewBest() {
  SceneObject* crown = newBestCrown->Object();
  crown->SetScale(kCrownStartScale);
  newBestCrown->SetAlpha(0);
  crown->SetActive(true);
  newBestConfettiEffect->SetActive(true);
  // Lets one frame pass with the starting values in place before the tweens begin.
  co_await NextFrame();

  VibrationManager::Instance().VibratePeek();
  Tween::Fade(newBestCrown.Get(), 1, kPopSeconds);
  Tween::Scale(crown, kCrownPeakScale, kPopSeconds);
  Tween::LocalMoveY(NewBestText_NewBest->Object(), NewBestText_NewBestEndY, kPopSeconds);
  Tween::Fade(newBestCrownHalo.Get(), 1, kPopSeconds);
  // The four tweens run side by side for the same time, so one wait covers them all.
  co_await Seconds(kPopSeconds);
}

Routine GameOverView::CelebrateTodayBest() {
  // Midnight may have begun a new day's best since the game passed the old one.
  const auto* today = ScoreManager::Instance().TodayBestInfo();
  // A missing record counts as 0. If a new day's record holds 40 and this game scored 900, the
  // count still ends at 900.
  const int best = std::max(today ? today->BestScore : 0, ScoreManager::Instance().CurrentScore());
  co_await CountUpBest(TodayBestText, Game().TodayBestScoreBefore, best);
  // The spark lights up just after the peak, 0.2 + 1/15 or about 0.27 seconds into the pulse, and
  // the text then shrinks back.
  Tween::Sequence(this)
      .Append(Tween::Scale(TodayBestText->Object(), kTodayPeakScale, kPopSeconds))
      .AppendInterval(kTodaySparkDelay)
      .AppendCallback([this] { todayBestSparkEffect->SetActive(true); })
      .Append(Tween::Scale(TodayBestText->Object(), 1.f, kPopSeconds));
}

}  // namespace tarsel
