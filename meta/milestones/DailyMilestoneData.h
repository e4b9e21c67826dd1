#pragma once

#include <boost/describe/class.hpp>

#include "platform/time/DateTime.h"

namespace tarsel {

/// The saved progress of the current milestone day.
struct DailyMilestoneData {
  DateTime TodayTime;  ///< UTC time at which the day began
  int AccumulateScore = 0;
  int UserClaimCount = 0;  ///< over the whole life of the installation
};
BOOST_DESCRIBE_STRUCT(DailyMilestoneData, (), (TodayTime, AccumulateScore, UserClaimCount))

}  // namespace tarsel
