#pragma once

#include <boost/describe/class.hpp>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "meta/daily/DailyChallengeItemData.h"
#include "meta/milestones/DailyMilestoneData.h"
#include "meta/tournament/AwardsData.h"
#include "meta/tournament/RankData.h"
#include "platform/time/DateTime.h"
#include "puzzle/deal/CanClearRuleData.h"
#include "puzzle/deal/SmartModeScoreSegment.h"
#include "puzzle/record/GameData.h"
#include "puzzle/record/HighestScoreData.h"
#include "tiny/TinyGameData.h"

namespace tarsel {

/// The games started since the record's day began.
struct DailyGameData {
  int NormalModeStartTimes = 0;
  int ChallengeModeStartTimes = 0;
  DateTime TodayTime;  ///< UTC

  void Reset() { NormalModeStartTimes = ChallengeModeStartTimes = 0; }
};
BOOST_DESCRIBE_STRUCT(DailyGameData, (), (NormalModeStartTimes, ChallengeModeStartTimes, TodayTime))

struct TodayBestInfo {
  DateTime TodayTime;  ///< UTC time at which this day's best began
  int BestScore = 0;
  int DisplayTodayBestTimes = 0;
};
BOOST_DESCRIBE_STRUCT(TodayBestInfo, (), (TodayTime, BestScore, DisplayTodayBestTimes))

/// Everything saved of a player's progress. It is changed in memory; `GameManager` writes it.
struct UserData {
  using ChallengeDays = std::vector<std::shared_ptr<DailyChallengeItemData>>;

  int HighestScore = 0;
  /// At most one for each month number, whatever the year.
  std::vector<HighestScoreData> HighestScoreDatas;
  /// In the order in which the days were first played.
  ChallengeDays DailyChallengeItemsData;
  /// By year and month, as in "2020_4".
  std::map<std::string, bool> TrophyDatas;
  /// The running normal game; never null.
  std::shared_ptr<tarsel::GameData> GameData = std::make_shared<tarsel::GameData>();
  tarsel::TinyGameData TinyGameData;
  int MaxContinuousClearTimes = 0;
  int MaxMultipleCLearTimes = 0;
  std::optional<tarsel::TodayBestInfo> TodayBestInfo;
  std::optional<tarsel::DailyMilestoneData> DailyMilestoneData;
  /// Always present after start-up.
  std::optional<tarsel::DailyGameData> DailyGameData;
  tarsel::CanClearRuleData CanClearRuleData;
  tarsel::SmartModeScoreSegment SmartModeScoreSegment;
  int RotateCoins = 0;
  int UndoCoins = 0;
  int BonusBlockCoins = 0;
  int SettlementTimes = 0;
  /// The player's tournament row; always present after start-up.
  std::shared_ptr<RankData> SelfRankData;
  /// Of lost normal games, oldest first.
  std::vector<int> LastTenScores;
  DateTime QuitTime;  ///< local
  /// Eight after start-up, by award type.
  std::vector<AwardsData> AwardsDatas;

  bool HasDailyChallengeData() const { return !DailyChallengeItemsData.empty(); }
  ChallengeDays FindChallengeItemsDataByYearAndMonth(int year, int month) const;
  /// Leaves out days after the calendar's last playable one.
  ChallengeDays FindReachedGoalChallengeItemsDataByYearAndMonth(int year, int month) const;
  int ChallengePassedTimes() const;

  // Month bests, or null. The first and `HasNewScore` sort the list, so use a pointer at once.
  HighestScoreData* HistoryHighestScoreData();
  HighestScoreData* ThisMonthHighestScoreData();
  HighestScoreData* LastMonthHighestScoreData();
  bool HasNewScore();
  /// Enters `HighestScore` for this month.
  void UpdateHighestScoreDatas();

  bool IsTrophyHasGet(DateTime challengeMonth) const;
  bool IsTrophyHasGet(const std::string& trophyKey) const;
  bool IsMonthChallengeCompleted(DateTime challengeMonth) const;
  /// Awards the trophy of a completed month; true only the one time that it does.
  bool GetNewTrophy(DateTime challengeMonth);
};
BOOST_DESCRIBE_STRUCT(UserData, (),
                      (HasDailyChallengeData, HighestScore, HighestScoreDatas,
                       DailyChallengeItemsData, TrophyDatas, GameData, TinyGameData,
                       MaxContinuousClearTimes, MaxMultipleCLearTimes, TodayBestInfo,
                       DailyMilestoneData, DailyGameData, CanClearRuleData, SmartModeScoreSegment,
                       RotateCoins, UndoCoins, BonusBlockCoins, SettlementTimes, SelfRankData,
                       LastTenScores, QuitTime, AwardsDatas))

}  // namespace tarsel
