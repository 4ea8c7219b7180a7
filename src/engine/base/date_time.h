#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

inline constexpr int64_t kTicksPerSecond = 10'000'000;
inline constexpr int64_t kTicksPerDay = kTicksPerSecond * 86'400;

/// A length of time in 100 ns ticks.
struct TimeSpan {
  int64_t ticks = 0;

  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
  static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
  static TimeSpan FromDays(double days) { return FromSeconds(days * 86'400); }

  double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
  double TotalMinutes() const { return TotalSeconds() / 60; }
  double TotalHours() const { return TotalSeconds() / 3600; }
  double TotalDays() const { return TotalSeconds() / 86'400; }

  /// The whole days, and the hours, minutes and seconds left over.
  int Days() const { return static_cast<int>(ticks / kTicksPerDay); }
  int Hours() const { return static_cast<int>(ticks / kTicksPerSecond / 3600 % 24); }
  int Minutes() const { return static_cast<int>(ticks / kTicksPerSecond / 60 % 60); }
  int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }

  auto operator<=>(const TimeSpan&) const = default;
};

/// A local date and time, as 100 ns ticks since 1 January of year 1. Held within years 1 to 9999.
class DateTime {
 public:
  DateTime() = default;
  explicit DateTime(int64_t ticks);
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  static DateTime Now();
  static DateTime UtcNow();
  /// Replaces the wall clock, for both local and universal time. Empty restores the system's.
  static void SetSource(std::function<DateTime()> now);

  /// Reads "2026-3-2" or "2026/3/2", optionally followed by " 10:00[:00]" or "T10:00[:00]".
  static std::optional<DateTime> Parse(std::string_view text);
  /// Reads a decimal tick count.
  static std::optional<DateTime> ParseTicks(std::string_view text);

  int64_t Ticks() const { return ticks_; }
  std::string TicksText() const { return std::to_string(ticks_); }
  /// "2026-03-02 10:00:00".
  std::string ToString() const;

  int Year() const;
  int Month() const;
  int Day() const;
  /// 1 on 1 January.
  int DayOfYear() const;
  /// 0 on Sunday.
  int DayOfWeek() const;
  int Hour() const { return TimeSpan{ticks_}.Hours(); }
  int Minute() const { return TimeSpan{ticks_}.Minutes(); }
  int Second() const { return TimeSpan{ticks_}.Seconds(); }
  /// The same day's midnight.
  DateTime Date() const { return DateTime(ticks_ - ticks_ % kTicksPerDay); }

  DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
  DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
  DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
  DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

  DateTime operator+(TimeSpan span) const { return DateTime(ticks_ + span.ticks); }
  DateTime operator-(TimeSpan span) const { return DateTime(ticks_ - span.ticks); }
  TimeSpan operator-(DateTime other) const { return {ticks_ - other.ticks_}; }
  auto operator<=>(const DateTime&) const = default;

 private:
  int64_t ticks_ = 0;
};

}  // namespace engine
