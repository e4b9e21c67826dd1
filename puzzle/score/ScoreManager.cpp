/*
 * Turns drops into points and streak, and carries each new score on to the bests, the daily
 * challenge and the events. ObtainScore goes through SetCurrentScore, which hands a normal game's
 * score to OnNormalScore and in other modes only announces the change. The values live in the user
 * record and the running game, not here. SyncTodayBestInNormalMode opens the day and arms a timer,
 * which OnMidnight arms again while a normal game is being played.
 */
#include "puzzle/score/ScoreManager.h"

#include <fmt/format.h>
#include <utility>
#include "core/config/GameConst.h"
#include "core/time/TimeUtils.h"
#include "core/time/TimerService.h"
#include "meta/daily/DailyChallengeUnlock.h"
#include "puzzle/gameplay/GameplayManager.h"
#include "puzzle/score/SnapShotController.h"

namespace tarsel {
namespace {

constexpr int kPointsPerLine = 10;
constexpr int kFewestMultipliedLines = 3;
constexpr int kScoreRangeLimits[] = {100, 300, 500, 800, 1000, 1500, 3000, 5000, 10000};

UserData& User() { return GameManager::Instance().UserData(); }

GameData& Game() { return GameplayManager::Instance().GameData(); }

void CountGoodGameAt(int score) {
  // The flag is kept in the game record, so one game counts once, however often its score is set
  // above the limit.
  if (score < GameConst::ScoreRequiredForEasyMode || Game().HasReachedRequiredScoreOfEasyMode)
    return;
  Game().HasReachedRequiredScoreOfEasyMode = true;
  User().CanClearRuleData.IntervalTimes = 0;
  ++User().CanClearRuleData.ReachedTargetScoreTimes;
}

/// Whether `score` beat `best`, which then becomes it.
bool RaiseBest(int& best, int score) {
  if (score <= best) return false;
  best = score;
  return true;
}

}  // namespace

int ScoreManager::PointsOfDrop(int lines, int cells) {
  if (lines <= 0) return cells;
  const int points = cells + kPointsPerLine * lines;
  // Five cells with two lines score 5 + 20 = 25. With three lines the whole sum is multiplied,
  // cells included: (5 + 30) * 2 = 70, and with four lines (5 + 40) * 3 = 135.
  return lines >= kFewestMultipliedLines ? points * (lines - 1) : points;
}

std::string ScoreManager::ScoreRangeText(int score) {
  int lower = 0;
  for (const int limit : kScoreRangeLimits) {
    // The lower limit belongs to the range and the upper one does not: 99 gives "0-100", 100 gives
    // "100-300", and 10000 passes the loop and gives ">=10000".
    if (score < limit) return fmt::format("{}-{}", lower, limit);
    lower = limit;
  }
  return fmt::format(">={}", lower);
}

int ScoreManager::ObtainScore(int clearableSetCount, int totalPiecesNum) {
  // The streak moves before the score, so that listeners to the score event already read the new
  // streak. A drop without a line sets it back to 0.
  SetContinuousTimes(clearableSetCount > 0 ? ContinuousTimes() + 1 : 0);
  const int points = PointsOfDrop(clearableSetCount, totalPiecesNum);
  SetCurrentScore(CurrentScore() + points);
  return points;
}

int ScoreManager::CurrentScore() const { return Game().CurrentScore; }

void ScoreManager::SetCurrentScore(int value) {
  // The exchange stores the new score and yields the old one, so going from 120 to 90 gives -30.
  const int delta = value - std::exchange(Game().CurrentScore, value);
  if (GameplayManager::Instance().Mode() == StrategyMode::Normal) {
    OnNormalScore(value, delta);
  } else {
    OnScoreUpdate.Raise(delta);
  }
}

void ScoreManager::OnNormalScore(int value, int delta) {
  if (value >= GameConst::ScoreOfUnlockChallenge) UnlockDailyChallenge();
  CountGoodGameAt(value);

  const bool beatsToday = TodayBestInfo() && RaiseBest(TodayBestInfo()->BestScore, value);
  // The exchange sets the flag and yields its old value, so this is true only the first time in a
  // game. It is not reached unless the best was beaten, which keeps the flag untouched otherwise.
  const bool firstToday = beatsToday && !std::exchange(Game().IsTodayBestScore, true);
  const bool beatsHistory = RaiseBest(User().HighestScore, value);
  if (beatsHistory) User().UpdateHighestScoreDatas();
  const bool firstHistory = beatsHistory && !std::exchange(Game().IsHighestScore, true);

  // Events come after all the records are written, so a listener that reads the bests finds them
  // up to date.
  OnScoreUpdate.Raise(delta);
  if (beatsToday) OnTodayBestScoreUpdate.Raise(false, value);
  if (beatsHistory) OnHistoryBestScoreUpdate.Raise(value);
  if (firstToday || firstHistory) ReachedNewBestScore.Raise(firstToday, firstHistory);
}

int ScoreManager::ContinuousTimes() const { return Game().ContinuousTimes; }

void ScoreManager::SetContinuousTimes(int value) { Game().ContinuousTimes = value; }

TodayBestInfo* ScoreManager::TodayBestInfo() const {
  auto& today = User().TodayBestInfo;
  return today ? &*today : nullptr;
}

int ScoreManager::HistoryHighestScore() const { return User().HighestScore; }

void ScoreManager::SyncTodayBestInNormalMode() {
  const DateTime now = TimerService::Instance().UtcNow();
  auto& today = User().TodayBestInfo;
  if (!today || !TimeUtils::IsSameDay(now.ToLocalTime(), today->TodayTime.ToLocalTime())) {
    // A game carried over from an earlier day opens the new day with its own score as the best.
    // Setting the flag keeps its next points from being announced as a newly passed best.
    if (today) Game().IsTodayBestScore = true;
    today = {.TodayTime = now, .BestScore = CurrentScore()};
  }
  ArmMidnightTask();
}

void ScoreManager::ArmMidnightTask() {
  TimerService& timers = TimerService::Instance();
  const DateTime now = timers.UtcNow();
  // Days change at local midnight while the timer works in UTC, hence the conversion there and
  // back.
  const DateTime midnight = TimeUtils::Tomorrow(now.ToLocalTime()).ToUniversalTime();
  const auto callback = [this] { OnMidnight(); };
  // A task that exists already is changed, so that repeated calls do not pile up callbacks.
  _dailyRefreshTask =
      _dailyRefreshTask ? timers.ChangeTimerTask(_dailyRefreshTask, now, midnight, callback, false)
                        : timers.AddTimerTask(now, midnight, callback, false);
}

void ScoreManager::OnMidnight() {
  // During a switch of scenes the application's state is ahead of the play scene's.
  const GameplayManager* gameplay = GameplayManager::Existing();
  // Outside a running normal game the day is left as it is and the timer is not armed again; the
  // next SyncTodayBestInNormalMode compares the dates and catches up.
  if (GameManager::Instance().GameState() != GameState::Gameplay || !gameplay ||
      gameplay->Mode() != StrategyMode::Normal ||
      gameplay->GameplayState() != GameplayState::GameStart) {
    return;
  }
  // The timer is first armed after SyncTodayBestInNormalMode has filled this record, which is why
  // it is used without a null check.
  TodayBestInfo()->BestScore = CurrentScore();
  TodayBestInfo()->TodayTime = TimerService::Instance().UtcNow();
  Game().TodayBestScoreBefore = 0;
  Game().IsTodayBestScore = true;
  ArmMidnightTask();
  OnTodayBestScoreUpdate.Raise(true, CurrentScore());
}

int ScoreManager::RotateCoins() const { return User().RotateCoins; }

int ScoreManager::UndoCoins() const { return User().UndoCoins; }

int ScoreManager::BonusCoins() const { return User().BonusBlockCoins; }

void ScoreManager::AddRotateCoins(int value) {
  User().RotateCoins += value;
  OnRotateCoinsUpdate.Raise();
}

void ScoreManager::AddUndoCoins(int value) {
  User().UndoCoins += value;
  OnUndoCoinsUpdate.Raise();
}

void ScoreManager::AddBonusBlockCoins(int value) {
  User().BonusBlockCoins += value;
  OnBonusPieceCoinsUpdate.Raise();
}

void ScoreManager::SpendRotateCoins(int value) {
  AddRotateCoins(-value);
  SnapShotController::Instance().ClearSnapCourseOfProps();
}

void ScoreManager::SpendBonusBlockCoins(int value) {
  AddBonusBlockCoins(-value);
  SnapShotController::Instance().ClearSnapCourseOfProps();
}

// Unlike the other props, an undo leaves the remaining records in place, so the drop before can be
// undone too.
void ScoreManager::SpendUndoCoins(int value) { AddUndoCoins(-value); }

}  // namespace tarsel
