#pragma once

#include <boost/describe/class.hpp>
#include <memory>
#include <string>
#include <vector>

namespace tarsel {

/// Where a row stands relative to the player, which decides how it moves at a refresh.
enum class RankRefreshType {
  IsSelf = 0,
  UpZone = 1,
  UpTen = 2,
  UpOne = 3,
  Break = 4,  ///< picked to overtake the player
  DownOne = 5,
  DownTen = 6,
  DownZone = 7,
};

/// One row of the tournament: the player, or a robot that knows how to follow the player.
struct RankData {
  std::string Name;
  int BestScore = 0;
  int TotalScore = 0;
  // Raises that a robot has left in this tournament.
  int TotalCanRefreshTimes = 0;
  int BestCanRefreshTimes = 0;
  /// Base chance of a raise of the total, in percent.
  int TotalRefrshRate = 0;
  /// In the early days a robot is listed once no more than this many hours of the day are left,
  /// counted in steps of three. The player's is -1.
  int EnterRankTime = 0;
  bool IsSelf = false;
  RankRefreshType BestRankRefreshType = RankRefreshType::IsSelf;
  RankRefreshType TotalRankRefreshType = RankRefreshType::IsSelf;
  /// A new best has already raised the total in this refresh.
  bool HasRefreshedByBest = false;

  /// Sets the total and its budget from an activity class, 0 (keen) to 4 (never plays).
  void InitActivity(int activity, int initScore);

  // From here on, `bestScore` and `totalScore` are the player's.
  void RefreshBestScore(int bestScore, int totalScore);
  void RefreshTotalScore(int bestScore, int totalScore);
  /// Whether overtaking on the best list would leave the order of the totals alone.
  bool CheckCanBreak(int bestScore, int totalScore) const;

  // These only ever raise a score, and only within the robot's budget.
  void SetBestScore(int newBestScore);
  void SetTotalScore(int newToatalScore, bool hasRefreshedByBest);

  // Random targets. A total that would get too far is -1.
  int CalculateBestUpZone(int bestScore) const;
  int CalculateBestBreakZone(int bestScore) const;
  int CalculateBestDownZone(int bestScore) const;
  int CalculateTotalUpZone(int bestScore, int totalScore) const;
  int CalculateTotalBreakZone(int totalScore) const;
  int CalculateTotalDownZone(int bestScore, int totalScore) const;

  /// True with a chance of about `rate` percent.
  static bool Rate(int rate);
};
BOOST_DESCRIBE_STRUCT(RankData, (),
                      (Name, BestScore, TotalScore, TotalCanRefreshTimes, BestCanRefreshTimes,
                       TotalRefrshRate, EnterRankTime, IsSelf, BestRankRefreshType,
                       TotalRankRefreshType, HasRefreshedByBest))

/// Rows are shared between the saved records and both lists.
using RankList = std::vector<std::shared_ptr<RankData>>;

}  // namespace tarsel
