/*
 * Turns a stage's timing text into time points and the sections they fall into.
 * LoadTimePointConfig goes line by line: a V2 header sets the offsets, and any other line that is
 * neither empty nor a comment becomes one point with its tags. A header's offset counts only for
 * the lines after it, so it belongs above the points it is to shift. One number out of range, a
 * short header or a time that runs backwards discards the whole file.
 */
#include "game/stage/stage_load_with_text.h"

namespace game {
namespace {

using StageType = StageLoadWithText::StageParam::StageType;

/// A day. No song is that long, and far beyond it positions overflow.
constexpr float kLargestValue = 86'400;

/// A text that is no number reads as 0.
std::optional<float> ReadNumber(std::string_view field) {
  const float value = ParseFloat(field).value_or(0);
  // Written as a negated test so that NaN, which fails the comparison, is refused as well.
  if (!(std::abs(value) <= kLargestValue)) return {};
  return value;
}

bool ReadHeader(std::span<const std::string> fields, StageLoadWithText::StageFile& file) {
  float* const values[] = {&file.offsetTime, &file.stageManagerOffsetTime, &file.mergeDis};
  // The tag and three values make four fields; further ones are ignored.
  if (fields.size() <= std::size(values)) return false;
  for (size_t i = 0; i < std::size(values); ++i) {
    const auto value = ReadNumber(fields[i + 1]);
    if (!value) return false;
    *values[i] = *value;
  }
  return true;
}

void AddPoint(float time, std::span<const std::string> tags, bool mix,
              StageLoadWithText::StageFile& file) {
  const auto has = [&](std::string_view tag) { return std::ranges::find(tags, tag) != tags.end(); };
  file.points.push_back({.time = time,
                         .crown = has("Crown"),
                         .revive = has("Revive"),
                         .input = has("Input"),
                         .change = mix && has("Change"),
                         .diamond = has("Diamond")});
  if (!mix) return;
  for (const std::string& tag : tags) {
    if (tag != "Line" && tag != "Snake") continue;
    // The first section starts at 0 even if its tag comes later: tags at 3 and 40 seconds give
    // sections from 0 and 40.
    file.sections.push_back(
        {tag == "Line" ? StageType::Line : StageType::Snake, file.sections.empty() ? 0 : time});
  }
}

}  // namespace

std::optional<StageLoadWithText::StageFile> StageLoadWithText::LoadTimePointConfig(
    std::string_view assetName, std::string_view timepointString, LoadType loadType) {
  StageFile file;
  for (const std::string& line : Split(WithoutByteOrderMark(timepointString), "\n")) {
    if (line.empty() || line[0] == '#') continue;
    const auto fields = Split(line, "\t\r");
    if (fields[0] == "V2") {
      if (!ReadHeader(fields, file)) return {};
      continue;
    }
    const auto written = ReadNumber(fields[0]);
    if (!written) return {};
    const float time = *written + file.offsetTime;
    // Equal times pass, so two points may share a moment.
    if (!file.points.empty() && time < file.points.back().time) {
      Log::Error("时间错误 time : {}   -> stageid:{}  o:{}   offsetTime:{}   tetx: {}", time,
                 assetName, fields[0], file.offsetTime, timepointString);
      return {};
    }
    AddPoint(time, std::span(fields).subspan(1), loadType == LoadType::Mix, file);
  }
  if (file.points.empty()) return {};
  if (loadType != LoadType::Mix) {
    file.sections.push_back({loadType == LoadType::Line ? StageType::Line : StageType::Snake, 0});
  }
  return file;
}

}  // namespace game
