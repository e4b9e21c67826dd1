#pragma once

#include <boost/describe/class.hpp>

namespace tarsel {

/// "Configs/RankConfig".
struct RankConfig {
  /// Lost normal games after which the home screen shows the locked entry.
  int ShowEnterTimes = 0;
  /// Lost normal games after which the first tournament starts.
  int ActiveTimes = 0;
  int DuringDays = 0;
};
BOOST_DESCRIBE_STRUCT(RankConfig, (), (ShowEnterTimes, ActiveTimes, DuringDays))

}  // namespace tarsel
