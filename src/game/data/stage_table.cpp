/*
 * Turns the tab-separated stage table into a `StageTable`, and later spreads VIP stages through
 * the finished list. `ParseStageTable` reads the fixed header lines first, then one stage per line
 * through `ParseRow`. A malformed stage row or daily entry fails the whole table with its line
 * number, while unreadable hot ids and listening times are tolerated. `PlaceVipStages` is separate
 * because it needs unlock types that the profile and festival state may have changed after
 * parsing.
 */
#include "game/data/stage_table.h"

namespace game {
namespace {

using Fields = std::vector<std::string>;
using UnlockType = Stage::UnlockType;

constexpr size_t kFirstDayLine = 1;
constexpr size_t kHotLine = 8;
constexpr size_t kUnlockAllLine = 9;
constexpr size_t kFirstStageLine = 12;

// The order is that of the table's columns, so a new column must go in at its own position.
// `kColumnCount` stays last, as `ParseRow` uses it as the least number of fields.
enum Column {
  kId,
  kSerial,
  kName,
  kAuthor,
  kDiamonds,
  kUnlockCode,
  kUnlockCrowns,
  kUnlockDiamonds,
  kColor,
  kListenFrom,
  kListenTo,
  kLevel,
  kClip,
  kStageFile,
  kMix,
  kDifficult,
  kFestival,
  kUnlockSnow,
  kSnowRange,
  kColumnCount
};

constexpr std::pair<std::string_view, UnlockType> kUnlockCodes[] = {
    {"0", UnlockType::Crown}, {"1", UnlockType::Buy}, {"2", UnlockType::Free},
    {"3", UnlockType::VIP},   {"4", UnlockType::AD},  {"1225", UnlockType::Fest_Ch},
};

// Cutting at the carriage return too keeps it out of the last field when lines end in CR LF.
Fields Cut(std::string_view line) { return Split(line, "\t\r"); }

std::optional<UnlockType> UnlockTypeOf(std::string_view code) {
  for (const auto& [known, type] : kUnlockCodes) {
    if (code == known) return type;
  }
  return std::nullopt;
}

Festival FestivalOf(std::string_view code) {
  if (code == "1101") return Festival::Ghost;
  return code == "1225" ? Festival::Christmas : Festival::None;
}

// Text that is no number, an infinity or a NaN gives 0, so a bad time does not fail the row.
float Seconds(std::string_view text) {
  const float value = ParseFloat(text).value_or(0);
  return std::isfinite(value) ? value : 0;
}

/// "7", "English:12", "German:30": the id for every language, and the exceptions.
Result<std::string> DailyHotStage(const Fields& fields, std::string_view language) {
  // Field 0 is the default, so the search starts at 1. With "7" and "English:12", English gets
  // "12" and French gets "7".
  for (size_t i = 1; i < fields.size(); ++i) {
    const Fields parts = Split(fields[i], ":");
    if (parts.front() != language) continue;
    if (parts.size() < 2) return Failure{"a language has no stage"};
    return parts[1];
  }
  return fields.front();
}

Result<StageTable::Row> ParseRow(const Fields& fields) {
  if (fields.size() < kColumnCount) return Failure{"too few columns"};
  bool sound = true;
  // Notes a failure in `sound` and carries on with 0, so one check at the end covers every
  // whole-number column.
  const auto whole = [&](const std::string& text) {
    const std::optional<int> value = ParseInt(text);
    sound = sound && value;
    return value.value_or(0);
  };

  const std::optional<UnlockType> type = UnlockTypeOf(fields[kUnlockCode]);
  StageTable::Row row{.knownUnlockCode = type.has_value()};
  Stage& stage = row.stage;
  stage.id = whole(fields[kId]);
  stage.Serialnumber = fields[kSerial] == "-1" ? "" : fields[kSerial];
  stage.stageName = fields[kName];
  stage.author = fields[kAuthor];
  stage.diamondMaxNum = whole(fields[kDiamonds]);
  stage.unlockType = type.value_or(UnlockType::Crown);
  stage.unlockCrownNum = whole(fields[kUnlockCrowns]);
  // The price is read for these types only. In other rows the column may hold anything without
  // failing the row, and the price stays 0.
  if (type == UnlockType::Crown || type == UnlockType::Buy || type == UnlockType::Fest_Ch) {
    stage.unlockDiamondNum = whole(fields[kUnlockDiamonds]);
  }
  stage.StartColor = whole(fields[kColor]);
  stage.StartListenTime = Seconds(fields[kListenFrom]);
  stage.EndListenTime = Seconds(fields[kListenTo]);
  stage.lv = whole(fields[kLevel]);
  stage.clipName = fields[kClip];
  stage.diyStageFileName = fields[kStageFile];
  stage.mix = fields[kMix] == "1";
  stage.difficulty = fields[kDifficult] == "1";
  stage.festival = FestivalOf(fields[kFestival]);
  stage.UnlockSnowNum = whole(fields[kUnlockSnow]);
  // "3-8" gives 3 and 8. Without exactly two parts both ends stay 0 with a warning, but two parts
  // that are not whole numbers fail the row.
  if (const Fields range = Split(fields[kSnowRange], "-"); range.size() == 2) {
    stage.snowStart = whole(range[0]);
    stage.snowEnd = whole(range[1]);
  } else {
    Log::Warning("snow num config error");
  }
  if (!sound) return Failure{"a column is not a whole number"};
  return row;
}

Failure AtLine(size_t index, const std::string& reason) {
  return {fmt::format("line {} of the stage table: {}", index + 1, reason)};
}

}  // namespace

Result<StageTable> ParseStageTable(std::string_view text, std::string_view language) {
  const Fields lines = Split(text, "\n");
  // Ten lines are enough, so a table with a header and no stages is accepted.
  if (lines.size() <= kUnlockAllLine) return Failure{"the stage table's header is cut short"};

  StageTable table;
  table.version = Split(lines.front(), "\t").front();
  for (size_t day = 0; day < table.dailyHotStage.size(); ++day) {
    const Result<std::string> hot = DailyHotStage(Cut(lines[kFirstDayLine + day]), language);
    if (!hot) return AtLine(kFirstDayLine + day, hot.Reason());
    table.dailyHotStage[day] = *hot;
  }
  // These ids are not checked against the rows here; `StageConfig::ReadHotStages` drops the
  // unknown ones.
  for (const std::string& field : Cut(lines[kHotLine])) {
    if (const std::optional<int> id = ParseInt(field)) table.hotIDs.push_back(*id);
  }
  table.unlockAll = Cut(lines[kUnlockAllLine]).front();

  std::set<int> ids;
  for (size_t index = kFirstStageLine; index < lines.size(); ++index) {
    const Fields fields = Cut(lines[index]);
    // Skips blank lines, such as the empty piece after a final line break.
    if (fields.front().empty()) continue;
    Result<StageTable::Row> row = ParseRow(fields);
    if (!row) return AtLine(index, row.Reason());
    // Ids must be unique, since `StageConfig` keys its stages by them and a second row would
    // replace the first in `stagedic`.
    if (!ids.insert(row->stage.id).second) return AtLine(index, "the id is taken");
    table.rows.push_back(std::move(*row));
  }
  return table;
}

void PlaceVipStages(std::vector<Handle<Stage>>& list, const std::vector<Handle<Stage>>& vipStages,
                    bool firstOpening) {
  constexpr size_t kFirstPlace = 7;
  size_t from = kFirstPlace;
  for (const Handle<Stage>& vip : vipStages) {
    // Clamped, so in a list of five the first VIP stage goes at the end.
    const auto start = list.begin() + std::min(from, list.size());
    // After the first opening, the first VIP stage goes to index 7 whatever its neighbours are,
    // and the search for the next starts at index 9.
    if (vip == vipStages.front() && !firstOpening) {
      list.insert(start, vip);
      from += 2;
      continue;
    }
    const auto forSale = std::find_if(start, list.end(), [](const Handle<Stage>& stage) {
      return stage->unlockType == UnlockType::Buy || stage->unlockType == UnlockType::AD;
    });
    // `from` stays as it was, so the remaining VIP stages search the same range and stay out too.
    if (forSale == list.end()) continue;
    // Worked out before the insertion, which invalidates the iterator. A sale stage at index 9
    // puts the VIP stage at 10 and starts the next search at 11, so two VIP stages are never
    // placed side by side.
    from = forSale - list.begin() + 2;
    list.insert(forSale + 1, vip);
  }
}

}  // namespace game
