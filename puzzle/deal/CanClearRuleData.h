#pragma once

#include <boost/describe/class.hpp>

namespace tarsel {

/// The saved counters that choose between the easy and the normal deal.
struct CanClearRuleData {
  /// Normal games that reached the target score.
  int ReachedTargetScoreTimes = 0;
  /// Normal games that ended below it since.
  int IntervalTimes = 0;
};
BOOST_DESCRIBE_STRUCT(CanClearRuleData, (), (ReachedTargetScoreTimes, IntervalTimes))

}  // namespace tarsel
