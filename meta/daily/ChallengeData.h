#pragma once

#include <boost/describe/class.hpp>
#include <memory>
#include <vector>

#include "meta/daily/ChallengeBlockPiece.h"

namespace tarsel {

/// The puzzle of one day and how the player has fared with it.
struct ChallengeData {
  /// Set once and never cleared.
  bool HasReachedGoal = false;
  /// Shared with the board's pieces, which count them down.
  std::vector<std::shared_ptr<ChallengeBlockPiece>> ChallengeBlockPieces;
  /// The day's number in order of first play; the "challenge_id" of events.
  int Index = 0;
  int HistoryStartTimes = 0;
  int HistoryReachedTimes = 0;
  int HistoryFailTimes = 0;
  /// The puzzle's row in the daily list, or -1 for row `Index` of the tutorial list.
  int RealIndex = 0;
  /// How many days up to this one were given the same row.
  int BindTimes = 0;
};
BOOST_DESCRIBE_STRUCT(ChallengeData, (),
                      (HasReachedGoal, ChallengeBlockPieces, Index, HistoryStartTimes,
                       HistoryReachedTimes, HistoryFailTimes, RealIndex, BindTimes))

}  // namespace tarsel
