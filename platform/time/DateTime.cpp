/*
 * Stores a date and time as one TimeSpan counted from midnight of 1 January, year 1, and works the
 * calendar fields out of it through std::chrono on each call. The numeric constructor and TryParse
 * both put their fields through Exists before any calendar arithmetic. Shifts end in operator+,
 * which holds the result inside years 1 to 9999. UtcNow and the zone conversions get the clock and
 * the offset from Host, and set the kind last.
 */
#include "platform/time/DateTime.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <stdexcept>
#include <utility>

#include "platform/host/Host.h"

namespace tarsel {
namespace {

namespace chrono = std::chrono;

constexpr int kLastYear = 9999;
// std::chrono counts days from 1970, so this value is negative; subtracting it makes 1 January of
// year 1 day 0 and 1 January 1970 day 719162.
constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
constexpr std::string_view kSavedFormat = "MM/dd/yyyy HH:mm:ss";
constexpr std::array<std::string_view, 12> kMonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

constexpr TimeSpan MidnightOf(int year, int month, int day) {
  return TimeSpan::FromDays(
      (chrono::sys_days(chrono::year(year) / month / day) - kFirstDay).count());
}

constexpr TimeSpan kUnixEpoch = MidnightOf(1970, 1, 1);
// The last millisecond of 9999, reached by stepping back from the midnight that follows it.
constexpr TimeSpan kMaximum = MidnightOf(kLastYear + 1, 1, 1) - TimeSpan::FromMilliseconds(1);

bool Within(int value, int min, int max) { return value >= min && value <= max; }

bool Exists(int year, int month, int day, int hour, int minute, int second) {
  // The order matters: DaysInMonth is asked only once the year and month are known to be in range.
  // 29 February 2023 fails because that month ends at 28.
  return Within(year, 1, kLastYear) && Within(month, 1, 12) &&
         Within(day, 1, DateTime::DaysInMonth(year, month)) && Within(hour, 0, 23) &&
         Within(minute, 0, 59) && Within(second, 0, 59);
}

chrono::year_month_day CalendarDay(TimeSpan sinceMin) {
  return kFirstDay + chrono::days(sinceMin.Days());
}

// Takes a UTC time counted from year 1 and rebases it to Unix milliseconds, the scale the host is
// asked in.
TimeSpan ZoneOffsetAt(TimeSpan utc) {
  const std::int64_t unixMillis = (utc - kUnixEpoch).TotalMilliseconds();
  return TimeSpan::FromSeconds(Host::Current().UtcOffsetSeconds(unixMillis));
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second,
                   DateTimeKind kind)
    : kind_(kind) {
  // Must come first: chrono would quietly carry 30 February 2023 over to 2 March.
  if (!Exists(year, month, day, hour, minute, second)) {
    throw std::out_of_range(
        fmt::format("No such time: {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
  }
  sinceMin_ = MidnightOf(year, month, day) + TimeSpan::FromHours(hour) +
              TimeSpan::FromMinutes(minute) + TimeSpan::FromSeconds(second);
}

DateTime DateTime::UtcNow() {
  const TimeSpan sinceEpoch = TimeSpan::FromMilliseconds(Host::Current().UtcNowMillis());
  return (MinValue() + (kUnixEpoch + sinceEpoch)).WithKind(DateTimeKind::Utc);
}

int DateTime::DaysInMonth(int year, int month) {
  return static_cast<unsigned>((chrono::year(year) / month / chrono::last).day());
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
  const auto fits = [](char c, char pattern) {
    // Letters in the pattern stand for a digit; the separators '/', ':' and ' ' all sort below 'A'
    // and must match exactly.
    return pattern >= 'A' ? c >= '0' && c <= '9' : c == pattern;
  };
  // Lengths must agree too, so the field reads below stay inside the text, and "4/1/2020 00:00:00"
  // is refused.
  if (!std::ranges::equal(text, kSavedFormat, fits)) return std::nullopt;

  const auto field = [text](std::string_view name) {
    // A field sits in the text where its name sits in the format: "MM" at 0, "mm" at 14.
    const char* first = text.data() + kSavedFormat.find(name);
    int value = 0;
    std::from_chars(first, first + name.size(), value);
    return value;
  };
  const int year = field("yyyy"), month = field("MM"), day = field("dd");
  const int hour = field("HH"), minute = field("mm"), second = field("ss");
  // Well-formed digits can still name no real date, such as 02/30/2020; checking here returns none
  // where the constructor would throw.
  if (!Exists(year, month, day, hour, minute, second)) return std::nullopt;
  return DateTime(year, month, day, hour, minute, second);
}

int DateTime::Year() const { return static_cast<int>(CalendarDay(sinceMin_).year()); }

int DateTime::Month() const { return static_cast<unsigned>(CalendarDay(sinceMin_).month()); }

int DateTime::Day() const { return static_cast<unsigned>(CalendarDay(sinceMin_).day()); }

int DateTime::DayOfWeek() const { return chrono::weekday(CalendarDay(sinceMin_)).c_encoding(); }

TimeSpan DateTime::TimeOfDay() const { return sinceMin_ - TimeSpan::FromDays(sinceMin_.Days()); }

DateTime DateTime::AddMonths(int n) const {
  // Counts months from year 0 in 64 bits, so no n can overflow. 31 January 2020 plus 1 gives
  // 24241, which splits into year 2020 and month 2, and the day drops to 29.
  const std::int64_t wanted = std::int64_t{Year()} * 12 + (Month() - 1) + n;
  // The bounds are January of year 1 and December of 9999.
  const int months = static_cast<int>(std::clamp<std::int64_t>(wanted, 12, kLastYear * 12 + 11));
  const int year = months / 12;
  const int month = months % 12 + 1;
  const int day = std::min(Day(), DaysInMonth(year, month));
  return DateTime(year, month, day).WithKind(kind_) + TimeOfDay();
}

DateTime DateTime::ToLocalTime() const {
  if (kind_ == DateTimeKind::Local) return *this;
  return (*this + ZoneOffsetAt(sinceMin_)).WithKind(DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
  if (kind_ == DateTimeKind::Utc) return *this;
  // The zone is asked by UTC, which is not known yet. A first guess lands on the right side of a
  // change of the clocks.
  const TimeSpan guess = sinceMin_ - ZoneOffsetAt(sinceMin_);
  // Suppose the offset goes from 1 to 2 hours at 01:00 UTC. Local 01:30 is first read with 2
  // hours, giving a guess of 23:30; the offset there is 1 hour, so the result is 00:30.
  return (*this - ZoneOffsetAt(guess)).WithKind(DateTimeKind::Utc);
}

std::string DateTime::ToString() const { return ToString(kSavedFormat); }

std::string DateTime::ToString(std::string_view format) const {
  const auto padded = [](int value, int width) { return fmt::format("{:0{}}", value, width); };
  const std::string monthName(kMonthNames[Month() - 1]);
  // Longer fields come before those they begin with.
  const std::pair<std::string_view, std::string> fields[] = {
      {"yyyy", padded(Year(), 4)}, {"MMMM", monthName},       {"MMM", monthName.substr(0, 3)},
      {"MM", padded(Month(), 2)},  {"M", padded(Month(), 1)}, {"dd", padded(Day(), 2)},
      {"d", padded(Day(), 1)},     {"HH", padded(Hour(), 2)}, {"mm", padded(Minute(), 2)},
      {"ss", padded(Second(), 2)}};

  std::string text;
  while (!format.empty()) {
    // The first match wins and any other character is copied as it is, so "MMM d" on 1 April gives
    // "Apr 1".
    const auto* field =
        std::ranges::find_if(fields, [&](const auto& f) { return format.starts_with(f.first); });
    const bool literal = field == std::end(fields);
    text += literal ? format.substr(0, 1) : std::string_view(field->second);
    format.remove_prefix(literal ? 1 : field->first.size());
  }
  return text;
}

DateTime operator+(DateTime time, TimeSpan span) {
  // Clamps the span and not the sum, because a huge span would overflow the addition first. Taking
  // a day from the minimum leaves a span of 0.
  span = std::clamp(span, -time.sinceMin_, kMaximum - time.sinceMin_);
  time.sinceMin_ += span;
  return time;
}

DateTime DateTime::WithKind(DateTimeKind kind) const {
  DateTime result = *this;
  result.kind_ = kind;
  return result;
}

}  // namespace tarsel
