#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>

#include "meta/tournament/RankData.h"

namespace tarsel {

enum class RankState {
  HideEnter = 0,  ///< no entry on the home screen yet
  ShowEnter = 1,  ///< the entry is shown, locked
  Active = 2,
  FinishNotGetAward = 3,
};

/// The saved state of the tournament.
struct RankStateDatas {
  static constexpr int kNoPlace = -1;

  RankState State = RankState::HideEnter;
  /// The guide was shown during this tournament.
  bool HasEnterRank = false;
  // Lost normal games.
  int TotalNormalSettles = 0;
  int TodayNormalSettles = 0;
  /// How often the player has beaten their own best of this tournament.
  int RefreshBestScoreTimes = 0;
  // The player's places at the last visit to the leaderboard.
  int LastEnterPanelTotalRank = kNoPlace;
  int LastEnterPanelBestRank = kNoPlace;

  /// Resets everything but the state.
  void InitData() { *this = {.State = State}; }
};
BOOST_DESCRIBE_STRUCT(RankStateDatas, (),
                      (State, HasEnterRank, TotalNormalSettles, TodayNormalSettles,
                       RefreshBestScoreTimes, LastEnterPanelTotalRank, LastEnterPanelBestRank))

/// The saved robots of the current tournament.
struct RankDatas {
  /// Milliseconds from 1970 on the local wall clock; 0 before the first tournament.
  std::int64_t EndTime = 0;
  RankList RobotDatas;
};
BOOST_DESCRIBE_STRUCT(RankDatas, (), (EndTime, RobotDatas))

}  // namespace tarsel
