#pragma once

#include <boost/describe/class.hpp>
#include "platform/time/DateTime.h"

namespace tarsel {

/// The all-time best as it stood in one month.
struct HighestScoreData {
  /// Local time; only its month number counts.
  DateTime Date;
  int HighestScore = 0;
  /// Not yet seen on the profile page.
  bool IsNew = false;
};
BOOST_DESCRIBE_STRUCT(HighestScoreData, (), (Date, HighestScore, IsNew))

}  // namespace tarsel
