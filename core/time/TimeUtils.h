#pragma once

#include <cstdint>

#include "platform/time/DateTime.h"

namespace tarsel {

/// Dates as the game needs them. Milliseconds count from `Epoch`.
class TimeUtils {
 public:
  static DateTime Epoch() { return {1970, 1, 1}; }
  /// Local midnight.
  static DateTime Today() { return DateTime::Now().Date(); }
  static DateTime DailyChallengeBeginTime() { return {2020, 4, 1, 0, 0, 0, DateTimeKind::Local}; }
  static DateTime DailyChallengeEndTime() { return Today(); }
  /// The next midnight on the argument's own clock, of unspecified kind.
  static DateTime Tomorrow(DateTime time) {
    return DateTime(time.Year(), time.Month(), time.Day()).AddDays(1);
  }

  static std::int64_t UTCMilliSeconds() { return DataTimeToUtcMilliseconds(DateTime::UtcNow()); }
  /// No zone is applied: a local time gives local wall-clock milliseconds.
  static std::int64_t DataTimeToUtcMilliseconds(DateTime time) {
    return (time - Epoch()).TotalMilliseconds();
  }
  static DateTime UtcMillisecondsToDateTime(std::int64_t milliseconds) {
    return Epoch().AddMilliseconds(milliseconds);
  }

  /// The same UTC calendar day.
  static bool IsSameDay(std::int64_t day1, std::int64_t day2) {
    return TimeSpan::FromMilliseconds(day1).Days() == TimeSpan::FromMilliseconds(day2).Days();
  }
  /// Less than 24 hours apart. Unlike the other form, this is not a calendar test.
  static bool IsSameDay(DateTime day1, DateTime day2) { return (day1 - day2).Days() == 0; }
};

}  // namespace tarsel
