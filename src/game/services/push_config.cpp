/*
 * Reads a text table of festival reminders into one list per language, then finds the entry for a
 * day. The constructor walks the lines once, and each new marker line closes the section before
 * it. ForDay only reads the maps filled there.
 */
#include "game/services/push_config.h"

namespace game {
namespace {

using Lines = std::vector<std::string>;

// Markers above this number are not recognised, so it must stay the highest language in the table.
constexpr int kLastMarker = static_cast<int>(PushLanguage::Vietnamese);
/// The first entry of a section is for this day of the month.
constexpr int kFirstDay = 13;

/// The number of a line such as "3+English".
std::optional<int> Marker(const std::string& line) {
  const size_t plus = line.find('+');
  const std::optional<int> number =
      plus == line.npos ? std::nullopt : ParseInt(line.substr(0, plus));
  // An empty optional compares as less than 0, so a line without a number falls through to
  // nullopt.
  return number >= 0 && number <= kLastMarker ? number : std::nullopt;
}

/// A line with a "-" is a date, and the four after it are its texts.
std::vector<Push> Entries(const Lines& lines, int start, int end, PushLanguage language) {
  std::vector<Push> entries;
  // An entry needs four more lines before the table ends, so a last entry that is cut short is
  // dropped instead of read past the end.
  for (int i = start - 1; i < end && i + 4 < std::ssize(lines); ++i) {
    if (lines[i].find('-') == std::string::npos) continue;
    entries.push_back(
        {lines[i + 1], lines[i + 2], lines[i + 3], lines[i + 4], LanguageName(language), lines[i]});
  }
  return entries;
}

}  // namespace

PushConfig::PushConfig(std::string_view dataText) {
  const Lines lines = Split(Replace(dataText, "\r\n", "\n"), "\n");
  version = Split(lines.front(), "t").front();
  if (lines.front().empty()) return;

  const auto addSection = [&](int number, int start, int nextStart) {
    const auto language = static_cast<PushLanguage>(number);
    ids.emplace(language, fmt::format("{}+{}", start, nextStart - 2));
    languagandpush.emplace(language, Entries(lines, start, nextStart - 2, language));
  };
  std::set<int> seen;
  int start = 0;
  for (int i = 1; i < std::ssize(lines); ++i) {
    const std::optional<int> marker = Marker(lines[i]);
    // Skips ordinary lines, markers ahead of the zero marker, and repeats. A number is recorded as
    // seen only once the first two tests have passed.
    if (!marker || (*marker != 0 && seen.empty()) || !seen.insert(*marker).second) continue;
    // A marker closes the section of the language numbered one lower: with 0 on line index 1 and 1
    // on index 31, language 0 gets the id "1+29".
    if (*marker != 0) addSection(*marker - 1, start, i);
    // No marker follows the last one, so its section runs to the end of the table.
    if (*marker == kLastMarker) addSection(kLastMarker, i, static_cast<int>(lines.size()));
    start = i;
  }
}

const Push* PushConfig::ForDay(std::string_view languageName, int day) const {
  const std::optional<PushLanguage> language =
      languageName == "Chinese" ? PushLanguage::ChineseSimplified : ParseLanguage(languageName);
  if (!language || !languagandpush.contains(*language)) return nullptr;
  const std::vector<Push>& entries = languagandpush.at(*language);
  // Day 13 gives index 0 and day 20 gives 7. Earlier days are held at 0, and days past the list
  // give null.
  const size_t index = std::max(day - kFirstDay, 0);
  if (index >= entries.size()) return nullptr;
  const std::optional<int> month = ParseInt(Split(entries[index].date, "-").at(1));
  return month && *month < day ? &entries[index] : nullptr;
}

}  // namespace game
