/*
 * Turns the JSON answers of three time services into local time. Each parser takes its text
 * through TextAt, brings it into a form that can be read, and gives none when that fails.
 */
#include "game/services/time_answers.h"

#include <nlohmann/json.hpp>

namespace game {
namespace {

using Json = nlohmann::json;

/// Empty when the answer has no text at that JSON pointer.
std::string TextAt(std::string_view answer, const char* pointer) {
  // With exceptions switched off, malformed JSON becomes a discarded value that contains nothing,
  // so it ends as an empty text too.
  const Json record = Json::parse(answer, nullptr, false);
  const Json::json_pointer place(pointer);
  return record.contains(place) && record[place].is_string() ? record[place].get<std::string>()
                                                             : "";
}

}  // namespace

std::optional<DateTime> ParseWorldTime(std::string_view answer) {
  std::string text = TextAt(answer, "/datetime");
  const std::string offset = TextAt(answer, "/utc_offset");
  // The offset goes first, then the fraction: "2026-03-02T10:20:30.5+08:00" ends as
  // "2026-03-02T10:20:30".
  if (text.ends_with(offset)) text.resize(text.size() - offset.size());
  return DateTime::Parse(Split(text, ".").front());
}

std::optional<DateTime> ParseSysTime(std::string_view answer) {
  constexpr std::string_view kLayout = "0000-00-00 00:00:00";
  std::string text = TextAt(answer, "/sysTime1");
  for (size_t i = 0; i < kLayout.size() && i < text.size(); ++i) {
    // 20260302102030 becomes "2026-03-02 10:20:30": 14 digits and 5 separators make the 19
    // characters checked below.
    if (kLayout[i] != '0') text.insert(i, 1, kLayout[i]);
  }
  return text.size() == kLayout.size() ? DateTime::Parse(text) : std::nullopt;
}

std::optional<DateTime> ParseTimestamp(std::string_view answer) {
  constexpr int64_t kLastSecond = 253'402'300'799;  // Of the year 9999.
  const std::optional<int64_t> milliseconds = ParseInt64(TextAt(answer, "/data/t"));
  // An empty optional compares less than 0, so a text that is no number returns here, before the
  // dereference.
  if (milliseconds < 0 || *milliseconds / 1000 > kLastSecond) return std::nullopt;
  // The two clocks are read a moment apart; rounding to whole minutes removes that difference.
  const double zoneMinutes = std::round((DateTime::Now() - DateTime::UtcNow()).TotalMinutes());
  return DateTime(1970, 1, 1).AddMinutes(zoneMinutes) +
         TimeSpan{*milliseconds / 1000 * kTicksPerSecond};
}

}  // namespace game
