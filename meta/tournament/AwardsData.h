#pragma once

#include <boost/describe/class.hpp>

namespace tarsel {

/// Gold, silver and bronze are places 1 to 3 of a list, copper places 4 to 10.
enum class AwardType {
  TotalGold = 0,
  BestGold = 1,
  TotalSilver = 2,
  BestSilver = 3,
  TotalBronze = 4,
  BestBronze = 5,
  TotalCopper = 6,
  BestCopper = 7,
};

/// The worst place that still wins a medal.
inline constexpr int kLastMedalPlace = 10;
/// The places with a metal of their own.
inline constexpr int kPodiumPlaces = 3;

/// How often one kind of medal was won.
struct AwardsData {
  int AwardType = 0;  ///< a value of the enumeration
  int Count = 0;
  /// Won since the profile page last showed it.
  bool IsNew = false;
};
BOOST_DESCRIBE_STRUCT(AwardsData, (), (AwardType, Count, IsNew))

}  // namespace tarsel
