/*
 * Converts between tick counts, calendar dates and text. Ticks are the only stored form: calendar
 * fields are worked out on request, with days shifted between the year 1 epoch and the 1970 epoch
 * of std::chrono. Parsed and computed values pass through the tick constructor, which clamps them.
 * One replaceable source, shared by the whole program, stands in for the system clock while it is
 * set.
 */
#include "engine/base/date_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/base/strings.h"

namespace engine {
namespace {

namespace chrono = std::chrono;

constexpr int64_t kDaysBefore1970 = 719'162;
constexpr int64_t kLastTick = 3'652'059 * kTicksPerDay - 1;

std::function<DateTime()> source;

chrono::year_month_day Calendar(int64_t ticks) {
  return chrono::sys_days(chrono::days(ticks / kTicksPerDay - kDaysBefore1970));
}

chrono::year_month_day Calendar(int year, int month, int day) {
  return chrono::year(year) / month / day;
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
  // The clamp keeps llround within int64_t, and the longest span added to the latest date still
  // fits before the DateTime constructor clamps the sum.
  constexpr auto kLongest = static_cast<double>(kLastTick);
  return {std::llround(std::clamp(seconds * kTicksPerSecond, -kLongest, kLongest))};
}

DateTime::DateTime(int64_t ticks) : ticks_(std::clamp<int64_t>(ticks, 0, kLastTick)) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  // A day beyond the month's end rolls over: 31 April becomes 1 May.
  const int64_t days = chrono::sys_days(Calendar(year, month, day)).time_since_epoch().count();
  *this = DateTime((days + kDaysBefore1970) * kTicksPerDay)
              .AddSeconds(hour * 3600.0 + minute * 60.0 + second);
}

DateTime DateTime::UtcNow() {
  if (source) return source();
  const chrono::nanoseconds since1970 = chrono::system_clock::now().time_since_epoch();
  return DateTime(kDaysBefore1970 * kTicksPerDay + since1970.count() / 100);
}

DateTime DateTime::Now() {
  if (source) return source();
  const time_t now = time(nullptr);
  tm local{};
  localtime_r(&now, &local);
  // tm_gmtoff is the zone's offset east of UTC in seconds, daylight saving included.
  return UtcNow().AddSeconds(static_cast<double>(local.tm_gmtoff));
}

void DateTime::SetSource(std::function<DateTime()> now) { source = std::move(now); }

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  const auto pieces = Split(Trim(text), "-/ T:");
  // Four pieces would be an hour without minutes, which is refused.
  if (pieces.size() != 3 && pieces.size() != 5 && pieces.size() != 6) return std::nullopt;
  constexpr std::array kLargest{9999, 12, 31, 23, 59, 59};
  std::array<int, 6> fields{};
  for (size_t i = 0; i < pieces.size(); ++i) {
    const auto value = ParseInt(pieces[i]);
    // The upper bounds keep values within what the chrono types can hold. A minus sign is a
    // separator, so no negative value gets here; month 0 and day 0 fail ok() below.
    if (!value || *value > kLargest[i]) return std::nullopt;
    fields[i] = *value;
  }
  const auto [year, month, day, hour, minute, second] = fields;
  if (year < 1 || !Calendar(year, month, day).ok()) return std::nullopt;
  return DateTime(year, month, day, hour, minute, second);
}

std::optional<DateTime> DateTime::ParseTicks(std::string_view text) {
  const auto ticks = ParseInt64(text);
  if (!ticks || *ticks < 0 || *ticks > kLastTick) return std::nullopt;
  return DateTime(*ticks);
}

std::string DateTime::ToString() const {
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(),
                     Minute(), Second());
}

int DateTime::Year() const { return static_cast<int>(Calendar(ticks_).year()); }
int DateTime::Month() const { return static_cast<int>(unsigned{Calendar(ticks_).month()}); }
int DateTime::Day() const { return static_cast<int>(unsigned{Calendar(ticks_).day()}); }
// 1 February is 31 days after 1 January, which gives 32.
int DateTime::DayOfYear() const { return (*this - DateTime(Year(), 1, 1)).Days() + 1; }
// Year 1 began on a Monday.
int DateTime::DayOfWeek() const { return static_cast<int>((ticks_ / kTicksPerDay + 1) % 7); }

}  // namespace engine
