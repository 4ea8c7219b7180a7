/*
 * Turns authored text into time points, one line at a time: the first field becomes the time, and
 * the others are looked up in a tag table. The first bad line ends the reading with a failure that
 * names it, so a returned list is complete and in time order.
 */
#include "game/tools/authoring/time_point_text.h"

namespace game {
namespace {

using Point = LineRecord::TimePointConfig;

constexpr std::pair<std::string_view, bool Point::*> kTags[] = {
    {"Revive", &Point::revive},   {"Input", &Point::input},   {"Change", &Point::change},
    {"Diamond", &Point::diamond}, {"S", &Point::StartRotate}, {"E", &Point::EndRotate},
    {"R", &Point::Restart},
};

Point ReadTags(float time, std::span<const std::string> fields) {
  Point point{.time = time};
  for (const std::string& field : fields) {
    Log::Info("{}", field);
    // Flags add up over the fields. An unknown tag sets nothing, and case matters.
    for (const auto& [tag, flag] : kTags) point.*flag |= field == tag;
  }
  return point;
}

}  // namespace

Result<TimePoints> ParseTimePointText(std::string_view text) {
  TimePoints points;
  int number = 0;
  for (const std::string& line : Split(WithoutByteOrderMark(text), "\n")) {
    ++number;
    const auto fields = Split(line, "\t\r");
    if (Trim(line).empty() || line[0] == '#' || fields[0] == "V2") continue;
    const auto time = ParseFloat(fields[0]);
    // Written as a negated comparison so that NaN fails too.
    if (!time || !(std::abs(*time) <= kLongestAuthoredSeconds)) {
      constexpr size_t kShownLength = 20;
      return Failure{fmt::format("line {} starts with \"{}\", not a time of at most {} s", number,
                                 fields[0].substr(0, kShownLength), kLongestAuthoredSeconds)};
    }
    // Equal times are allowed.
    if (!points.empty() && *time < points.back().time) {
      return Failure{fmt::format("the time on line {} is earlier than the one before", number)};
    }
    points.push_back(ReadTags(*time, std::span(fields).subspan(1)));
  }
  return points;
}

}  // namespace game
