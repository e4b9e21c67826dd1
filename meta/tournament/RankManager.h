#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "meta/tournament/AwardsData.h"
#include "meta/tournament/RankConfig.h"
#include "meta/tournament/RankRecords.h"
#include "platform/base/Event.h"
#include "platform/time/DateTime.h"

namespace tarsel {

/// The occasion on which the robots play.
enum class RankRefreshPoint { FirstEnter = 0, OnlineFor15M = 1, LeaveFor4H = 2 };

/// The tournament against 99 robots, simulated on the device: its states, its clock, the lists by
/// best and by total score, and the medals. The robots' side is in RankManagerRobots.cpp.
class RankManager : public Singleton<RankManager> {
 public:
  static constexpr int kRobotCount = 99;

  /// Once, after the user record is loaded.
  void Initialize();

  RankState CurRankState() const { return _rankStateDatas.State; }
  /// Lost normal games that unlock the tournament.
  int ActiveSettleTimes() const { return _config.ActiveTimes; }
  /// The time that was left at the last look at the clock.
  TimeSpan EndLastTime() const { return _endLastTime; }
  /// Looks at the clock now, and raises one of the two events while a tournament runs.
  void CheckRankFinish() { checkRankFinsh(); }

  // Places count from 1.
  int CurTotalRank() const { return _selfTotalIndex + 1; }
  int CurBestRank() const { return _selfNormalIndex + 1; }
  bool BestRnakChanged() const { return LastEnterBestRank() != CurBestRank(); }

  // What the last visit to the leaderboard saw. Every change is saved.
  int LastEnterTotalRank() const { return _rankStateDatas.LastEnterPanelTotalRank; }
  int LastEnterBestRank() const { return _rankStateDatas.LastEnterPanelBestRank; }
  void SetLastEnterTotalRank(int place);
  void SetLastEnterBestRank(int place);
  void UpdateLastTotalRank() { SetLastEnterTotalRank(CurTotalRank()); }
  void UpdateLastBestRank() { SetLastEnterBestRank(CurBestRank()); }
  bool HasShowGuide() const { return _rankStateDatas.HasEnterRank; }
  void SetHasShowGuide(bool shown);

  // For the end of a game. `updateBest`: the game raised the player's best of this tournament.
  void CheckRankStateTransferOnGameOver(bool updateBest);
  void AddNormalSettleTimes();
  void AddRefreshBestScoreTimes();

  /// Lets the robots play, if a tournament is running.
  void RefreshRankDatas(RankRefreshPoint point);

  /// Grants the medals of the current places and starts the next tournament.
  void GetAward();
  std::optional<AwardType> totalMedal() const;
  std::optional<AwardType> bestMedal() const;

  /// Builds both lists, if there are robots.
  void InitRankList();
  /// Sorts the total list again, so that the player's place counts the latest score.
  void refreshTotalRankList();
  void SaveRankStateDatas() const;
  void SaveRankDatas() const;

  /// On the local wall clock.
  DateTime EndDateTime;
  /// By best score; like the other list, sorted and with the player's own row in it.
  RankList CurRankNormalList;
  RankList CurRankTotalList;
  /// The leaderboard shows best scores rather than totals.
  bool IsSelectNormal = true;
  bool IsTodayFirstLogin = false;

  /// Every second of a running tournament.
  Event<> TimeCountOut;
  /// Once, when its time is up.
  Event<> FinishEvent;

 private:
  /// Picks the best or the total score of a row.
  using Score = int RankData::*;
  using Movement = RankRefreshType RankData::*;
  /// Shares of the activity classes 0 to 4.
  using ActivityRates = std::array<int, 5>;

  void loadRecords();
  void refreshAfterAbsence();
  void checkRankFinsh();
  void startRank();
  void refreshBestRankList();
  /// Returns the player's index.
  int rebuildList(RankList& list, Score score) const;
  bool isFillingUp(const RankList& list) const;
  void defaultToLastPlace(int& lastVisitPlace, const RankList& list);
  static int addSelfRankDataToList(RankList& list, Score score);

  void makeRobots();
  void generateRobots(RankList& list, int count, int highestScore, int totalScore,
                      std::vector<std::string> names);
  std::string GetName(const std::vector<std::string>& names);
  static void allocatActivityRobot(RankList group, const ActivityRates& rates, int mostIndex,
                                   int totalScore);
  static void InitEnterRankTime(const RankList& list);
  int bestOvertakerCount() const;
  int totalOvertakerCount(RankRefreshPoint point) const;
  RankList pickOvertakers(const RankList& list, int selfIndex, int count);
  void refreshBestRobotDatas(int rankDown);
  void refreshTotalRototDatas(int rankDown);
  static void assignMovements(const RankList& list, int selfIndex, Movement movement);

  RankStateDatas _rankStateDatas;
  RankDatas _rankDatas;
  RankConfig _config;
  TimeSpan _endLastTime;
  int _selfNormalIndex = 0;
  int _selfTotalIndex = 0;
  /// How far below the player an overtaker may stand.
  std::vector<int> _changeIndex{2, 3, 4, 5, 6, 7, 8, 9};
  size_t _nameIndex = 0;
};

}  // namespace tarsel
