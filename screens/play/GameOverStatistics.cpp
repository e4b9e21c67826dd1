/*
 * Settles a finished game: RecordGameOver takes the mode and score of the running game, updates
 * the user's counters and records, sends the events and returns the outcome. A tiny game counts
 * only as a settlement, a daily challenge splits into won and lost, and a normal game also feeds
 * the recent scores, the tournament row and the tiny game's unlock. Each call adds to the
 * counters, so it belongs exactly once at the end of a game.
 */
#include "screens/play/GameOverStatistics.h"

#include <string>

#include "ads_analytics/events/EventLogger.h"
#include "ads_analytics/events/YuvEventNameConstant.h"
#include "ads_analytics/events/YuvEventTrackHelper.h"
#include "core/GameManager.h"
#include "core/config/GameConst.h"
#include "core/store/CommonDataManager.h"
#include "core/user/UserData.h"
#include "meta/milestones/PropTaskManager.h"
#include "meta/tournament/RankManager.h"
#include "platform/analytics/Umeng.h"
#include "puzzle/gameplay/GameplayManager.h"
#include "puzzle/score/ScoreManager.h"
#include "tiny/TinyBoardManager.h"

namespace tarsel {
namespace {

constexpr std::size_t kRememberedScores = 10;

// The last step of an event: callers add their own fields first, because this one sends it.
void SendWithPropsAndMilestone(YuvBehaviorEventModel& event, const GameData& gameData) {
  event.UsePropInfo(gameData)
      .With("next_milestone_score", PropTaskManager::Instance().NextMilestoneScore())
      .Send();
}

void SendSettlementEvent(const GameData& gameData, bool reachedGoal) {
  YuvEventTrackHelper::Get(YuvEventNameConstant::SHOW_SETTLEMENT_PAGE)
      .ShowSettlementPageInfo(gameData, gameData.CurrentScore, reachedGoal)
      .Send();
}

Umeng::Attributes ChallengeId(const DailyChallengeItemData& day) {
  return {{"challenge_id", std::to_string(day.ChallengeData.Index)}};
}

// Needs a current challenge day. Both win counts go up before the events are built, so the event
// is handed a day that already includes this win.
void GameOverChallengeWon(const GameData& gameData) {
  DailyChallengeItemData& day = *GameManager::Instance().CurrentDailyChallengeItemData();
  auto& settings = CommonDataManager::Instance();
  ++day.ChallengeData.HistoryReachedTimes;
  settings.SetHistoryChallengeSuccNums(settings.HistoryChallengeSuccNums() + 1);
  SendWithPropsAndMilestone(YuvEventTrackHelper::Get(YuvEventNameConstant::SUCCESS_DAILYCHALLENGE)
                                .SuccessDailyChallenge(day),
                            gameData);
  SendSettlementEvent(gameData, true);
  Umeng::Event("success_dailychallenge", ChallengeId(day));
}

// Unlike a win, a loss leaves the settlement event to RecordGameOver.
void GameOverChallengeLost(const GameData& gameData) {
  DailyChallengeItemData& day = *GameManager::Instance().CurrentDailyChallengeItemData();
  auto& settings = CommonDataManager::Instance();
  settings.SetHistoryChallengeFailNums(settings.HistoryChallengeFailNums() + 1);
  ++day.ChallengeData.HistoryFailTimes;
  SendWithPropsAndMilestone(
      YuvEventTrackHelper::Get(YuvEventNameConstant::FAIL_DAILYCHALLENGE).FailDailyChallenge(day),
      gameData);
  Umeng::Event("fail_dailychallenge", ChallengeId(day));
  if (gameData.CurrentScore >= kNotableScore) Umeng::Event("fail_dailychallenge_100");
}

// Unlocks once, as TinyUnlcked turns later calls away. The caller has already counted the present
// loss, so with UnlockTimes at 3 the third lost game unlocks.
void UnlockTinyGameIfDue(TinyGameData& tinyGame, int lostGames) {
  if (tinyGame.TinyUnlcked || lostGames < TinyBoardManager::Instance().UnlockTimes()) return;
  // A hint that is already pending suppresses the event, but not the unlock.
  if (!tinyGame.NeedShowNewHint) {
    YuvEventTrackHelper::Get(YuvEventNameConstant::UNLOCK_TINYGAME).Send();
  }
  tinyGame.TinyUnlcked = true;
  tinyGame.NeedShowNewHint = true;
}

void RememberScore(std::vector<int>& lastScores, int score) {
  // The oldest score is at the front and makes room, which keeps a full list at ten.
  if (lastScores.size() >= kRememberedScores) lastScores.erase(lastScores.begin());
  lastScores.push_back(score);
}

bool RaiseTournamentBest(RankData& row, int score) {
  // An equal score is no improvement. From 0 to 80 only the best changes; from 80 to 95 a refresh
  // is counted as well.
  if (row.BestScore >= score) return false;
  if (row.BestScore != 0) RankManager::Instance().AddRefreshBestScoreTimes();
  row.BestScore = score;
  return true;
}

// Outside an active tournament the rank stored last is left alone.
void ChangeRankData() {
  auto& tournament = RankManager::Instance();
  if (tournament.CurRankState() != RankState::Active) return;
  CommonDataManager::Instance().SetLastTotalRank(tournament.CurTotalRank());
}

// A game that set both records is reported as the all-time best alone.
void SendBestScoreXiEvent(const GameData& gameData) {
  auto& settings = CommonDataManager::Instance();
  if (gameData.IsHighestScore) {
    SendWithPropsAndMilestone(YuvEventTrackHelper::Get(YuvEventNameConstant::SHOW_NEW_BEST_REAL)
                                  .With("score", gameData.CurrentScore)
                                  .With("show_times", settings.HistoryDisplayNewBest())
                                  .SimpleGameInfo(gameData),
                              gameData);
    EventLogger::ShowNewBestReal();
  } else if (gameData.IsTodayBestScore) {
    // May be null, in which case the event reports 0 showings for today.
    const TodayBestInfo* today = ScoreManager::Instance().TodayBestInfo();
    SendWithPropsAndMilestone(
        YuvEventTrackHelper::Get(YuvEventNameConstant::SHOW_TODAY_BEST_REAL)
            .With("score", gameData.CurrentScore)
            .With("show_times", settings.HistoryDisplayTodayBest())
            .With("today_show_times", today ? today->DisplayTodayBestTimes : 0)
            .SimpleGameInfo(gameData),
        gameData);
    EventLogger::ShowTodayBeatReal();
  }
}

// Returns whether the best score of the tournament row rose.
bool GameOverNormal(UserData& userData, const GameData& gameData) {
  const int score = gameData.CurrentScore;
  auto& settings = CommonDataManager::Instance();
  // Asked before the counters below change, so the answer cannot depend on their new values; the
  // event it decides is sent further down.
  const bool isFirstLoss = YuvBehaviorEventModelExtension::CheckRecordFirstGame();
  settings.SetHistoryGameFailNums(settings.HistoryGameFailNums() + 1);
  UnlockTinyGameIfDue(userData.TinyGameData, settings.HistoryGameFailNums());
  RankManager::Instance().AddNormalSettleTimes();
  RememberScore(userData.LastTenScores, score);
  const bool updateBest = RaiseTournamentBest(*userData.SelfRankData, score);

  SendWithPropsAndMilestone(YuvEventTrackHelper::Get(YuvEventNameConstant::FAIL_NOMAL_GAME)
                                .With("score", score)
                                .SimpleGameInfo(gameData)
                                .WithUseTime(),
                            gameData);
  // Comes after RaiseTournamentBest, so the row already holds this game's score when the rank is
  // read.
  ChangeRankData();
  if (isFirstLoss) {
    YuvEventTrackHelper::Get(YuvEventNameConstant::RECORD_FIRST_GAME)
        .RecordFirstGame_FailGame()
        .Send();
  }
  Umeng::Event("fail_normal_game", {{"score_range", ScoreManager::ScoreRangeText(score)}});
  if (score >= kNotableScore) Umeng::Event("fail_normal_game_100");
  if (!gameData.HasReachedRequiredScoreOfEasyMode) ++userData.CanClearRuleData.IntervalTimes;
  SendBestScoreXiEvent(gameData);
  return updateBest;
}

}  // namespace

GameOutcome RecordGameOver() {
  const StrategyMode mode = GameplayManager::Instance().Mode();
  const GameData& gameData = GameplayManager::Instance().GameData();
  UserData& userData = GameManager::Instance().UserData();
  GameOutcome outcome{.currentScore = gameData.CurrentScore};

  // Counted in every mode, tiny games and the tutorial included.
  ++userData.SettlementTimes;
  if (mode == StrategyMode::TinyGame) return outcome;
  // Added before the modes part, so challenges count towards the total whether won or lost.
  userData.SelfRankData->TotalScore += outcome.currentScore;

  if (mode == StrategyMode::DailyChallenge) {
    // Reaching the goal exactly is a win.
    outcome.reachedGoal = outcome.currentScore >= GameConst::ScoreOfChallengeGoal;
    if (outcome.reachedGoal) {
      GameOverChallengeWon(gameData);
      // The settlement event has already gone out with the goal marked as reached; returning here
      // keeps a second one, marked as missed, from following.
      return outcome;
    }
    GameOverChallengeLost(gameData);
  } else if (mode == StrategyMode::Normal) {
    outcome.updateBest = GameOverNormal(userData, gameData);
  }

  SendSettlementEvent(gameData, false);
  if (mode != StrategyMode::Help) {
    auto& settings = CommonDataManager::Instance();
    // Both helpers raise their count first, so the sum includes this loss: 4 lost challenges and 7
    // lost normal games report 11.
    EventLogger::LogGameFailTimes(settings.HistoryChallengeFailNums() +
                                  settings.HistoryGameFailNums());
  }
  return outcome;
}

}  // namespace tarsel
