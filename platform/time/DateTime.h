#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/time/TimeSpan.h"

namespace tarsel {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

/// A reading of a calendar and clock in the years 1 to 9999; arithmetic stops at those ends.
/// Comparison and subtraction ignore the kind, which only the two conversions consult.
class DateTime {
 public:
  /// The minimum: 1 January of year 1, midnight.
  constexpr DateTime() = default;
  /// Throws std::out_of_range for a date or time that does not exist.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);

  static constexpr DateTime MinValue() { return {}; }
  /// The device's clock.
  static DateTime UtcNow();
  static DateTime Now() { return UtcNow().ToLocalTime(); }
  static int DaysInMonth(int year, int month);
  /// Reads the form that `ToString()` writes; none for anything else.
  static std::optional<DateTime> TryParse(std::string_view text);

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  /// 0 is Sunday, 6 Saturday.
  int DayOfWeek() const;
  DateTimeKind Kind() const { return kind_; }
  /// Midnight of the same day.
  DateTime Date() const { return *this - TimeOfDay(); }
  TimeSpan TimeOfDay() const;

  DateTime AddMilliseconds(std::int64_t n) const { return *this + TimeSpan::FromMilliseconds(n); }
  DateTime AddSeconds(double n) const { return *this + TimeSpan::FromSeconds(n); }
  DateTime AddMinutes(double n) const { return *this + TimeSpan::FromMinutes(n); }
  DateTime AddHours(double n) const { return *this + TimeSpan::FromHours(n); }
  DateTime AddDays(double n) const { return *this + TimeSpan::FromDays(n); }
  /// A day that the new month lacks becomes its last.
  DateTime AddMonths(int n) const;

  /// An unspecified kind counts as UTC.
  DateTime ToLocalTime() const;
  /// An unspecified kind counts as local.
  DateTime ToUniversalTime() const;

  /// The saved form, "04/01/2020 00:00:00".
  std::string ToString() const;
  /// Replaces yyyy, MMMM (the English name), MMM, MM, M, dd, d, HH, mm and ss, as in "MMMM d".
  std::string ToString(std::string_view format) const;

  friend constexpr bool operator==(DateTime a, DateTime b) { return a.sinceMin_ == b.sinceMin_; }
  friend constexpr auto operator<=>(DateTime a, DateTime b) { return a.sinceMin_ <=> b.sinceMin_; }
  friend constexpr TimeSpan operator-(DateTime a, DateTime b) { return a.sinceMin_ - b.sinceMin_; }
  friend DateTime operator+(DateTime time, TimeSpan span);
  friend DateTime operator-(DateTime time, TimeSpan span) { return time + -span; }

 private:
  DateTime WithKind(DateTimeKind kind) const;

  TimeSpan sinceMin_;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace tarsel
