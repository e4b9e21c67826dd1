/*
 * Holds a signed duration as a whole number of 64-bit milliseconds, so comparison and arithmetic
 * are plain integer operations. The factories for larger units take fractions and pass through
 * Rounded; the component getters split the count with integer division, and the Total getters
 * divide as doubles.
 */
#pragma once

#include <compare>
#include <cstdint>

namespace tarsel {

/// A signed length of time, to the millisecond.
class TimeSpan {
 public:
  constexpr TimeSpan() = default;

  // The one factory that avoids double, and so keeps each 64-bit count exact.
  static constexpr TimeSpan FromMilliseconds(std::int64_t millis) { return TimeSpan(millis); }
  static constexpr TimeSpan FromSeconds(double seconds) { return Rounded(seconds * kSecond); }
  static constexpr TimeSpan FromMinutes(double minutes) { return Rounded(minutes * kMinute); }
  static constexpr TimeSpan FromHours(double hours) { return Rounded(hours * kHour); }
  static constexpr TimeSpan FromDays(double days) { return Rounded(days * kDay); }

  // The components, as a clock would show them: 26 hours are 1 day and 2 hours. They carry the
  // sign.
  constexpr int Days() const { return static_cast<int>(millis_ / kDay); }
  // Each component is taken from the remainder of the next larger unit. Minus 90 minutes reads as
  // -1 hour and -30 minutes.
  constexpr int Hours() const { return static_cast<int>(millis_ % kDay / kHour); }
  constexpr int Minutes() const { return static_cast<int>(millis_ % kHour / kMinute); }
  constexpr int Seconds() const { return static_cast<int>(millis_ % kMinute / kSecond); }

  // The whole length in one unit.
  constexpr double TotalDays() const { return static_cast<double>(millis_) / kDay; }
  constexpr double TotalHours() const { return static_cast<double>(millis_) / kHour; }
  constexpr double TotalMinutes() const { return static_cast<double>(millis_) / kMinute; }
  constexpr double TotalSeconds() const { return static_cast<double>(millis_) / kSecond; }
  constexpr std::int64_t TotalMilliseconds() const { return millis_; }

  friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;
  friend constexpr TimeSpan operator-(TimeSpan a) { return TimeSpan(-a.millis_); }
  friend constexpr TimeSpan operator-(TimeSpan a, TimeSpan b) { return a + -b; }
  friend constexpr TimeSpan operator+(TimeSpan a, TimeSpan b) {
    return TimeSpan(a.millis_ + b.millis_);
  }
  constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }

 private:
  static constexpr std::int64_t kSecond = 1000;
  static constexpr std::int64_t kMinute = 60 * kSecond;
  static constexpr std::int64_t kHour = 60 * kMinute;
  static constexpr std::int64_t kDay = 24 * kHour;

  // Private and explicit, so outside callers have to name a unit.
  constexpr explicit TimeSpan(std::int64_t millis) : millis_(millis) {}
  // The cast cuts towards zero, so half a millisecond is added away from zero first: 2.4 becomes 2
  // and -2.5 becomes -3.
  static constexpr TimeSpan Rounded(double millis) {
    return TimeSpan(static_cast<std::int64_t>(millis < 0 ? millis - 0.5 : millis + 0.5));
  }

  std::int64_t millis_ = 0;
};

}  // namespace tarsel
