#pragma once

#include <boost/describe/class.hpp>
#include <memory>

#include "meta/daily/ChallengeData.h"
#include "platform/time/DateTime.h"

namespace tarsel {

struct GameData;

/// The saved state of a calendar day that has been played. Held by shared pointer.
struct DailyChallengeItemData {
  /// Starts with a new empty game.
  DailyChallengeItemData();

  int Year() const;
  int Month() const;
  int Day() const;

  /// The day's running game; replaced by an empty one when a game ends for good.
  std::shared_ptr<tarsel::GameData> GameData;
  tarsel::ChallengeData ChallengeData;
  /// Local midnight of the day; no two records share it.
  DateTime DailyDateTime;
};
BOOST_DESCRIBE_STRUCT(DailyChallengeItemData, (), (GameData, ChallengeData, DailyDateTime))

}  // namespace tarsel
