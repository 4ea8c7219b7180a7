/*
 * Reads the wheel's two tables from tab-separated text and answers lookups in them. Both `Parse`
 * methods cut the text with `DataRows`, convert fields with `Numbers`, and give up the whole table
 * at the first bad row. A `DayCycle` names prize groups by number, and `Group` and `SlotOfDraw`
 * lead from there to a prize. `CheckWheelTables` tests that the two tables fit together, which
 * neither parser can see alone.
 */
#include "game/economy/wheel/lottery_config.h"

namespace game {
namespace {

using Fields = std::vector<std::string>;

/// The lines below the version line and the two headers, each cut into its fields.
std::vector<Fields> DataRows(std::string_view text) {
  constexpr size_t kFirstRow = 3;
  const std::vector<std::string> lines = Split(text, "\n");
  std::vector<Fields> rows;
  for (size_t i = kFirstRow; i < lines.size(); ++i) {
    // A line holding just a carriage return counts as blank. Cutting at that character too keeps a
    // Windows line ending out of the last field.
    if (!lines[i].empty() && lines[i] != "\r") rows.push_back(Split(lines[i], "\t\r"));
  }
  return rows;
}

/// `count` whole numbers from field `first` on.
std::optional<std::vector<int>> Numbers(const Fields& fields, size_t first, size_t count) {
  // A short row is refused here, before a field past its end could be read.
  if (fields.size() < first + count) return std::nullopt;
  std::vector<int> numbers;
  for (size_t i = first; i < first + count; ++i) {
    const auto number = ParseInt(fields[i]);
    if (!number) return std::nullopt;
    numbers.push_back(*number);
  }
  return numbers;
}

bool IsDigits(std::string_view text) {
  // Signs and spaces are refused as well as empty text.
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

Failure BadRow(size_t position, std::string_view fault) {
  // Positions count from 0 and messages from 1, with blank lines left out of the count.
  return {fmt::format("row {} {}", position + 1, fault)};
}

/// The lowest draw that no row takes; `kDraws` or more when there is no gap.
int FirstGap(std::span<const Lottery> group) {
  // Jumps from range to range. Rows for 0 to 4999 and 5000 to 9999 take it to 5000 and then 10000,
  // so there is no gap; if the second row began at 5001, it would stop at 5000.
  int draw = 0;
  while (draw < LotteryConfig::kDraws) {
    const auto row = std::ranges::find_if(group, [draw](const Lottery& prize) {
      return prize.minpercent <= draw && draw <= prize.maxpercent;
    });
    if (row == group.end()) break;
    // The cap keeps the added 1 from overflowing on a huge `maxpercent`.
    draw = std::min(row->maxpercent, LotteryConfig::kDraws) + 1;
  }
  return draw;
}

}  // namespace

Result<LotteryConfig> LotteryConfig::Parse(std::string_view dataText) {
  Log::Info("抽奖config初始化");
  LotteryConfig table;
  table.version = dataText.substr(0, dataText.find_first_of("t\n"));
  Log::Info("抽奖版本{}", table.version);
  for (const Fields& fields : DataRows(dataText)) {
    const size_t position = table.lotterieslist.size();
    // Fields 3 to 5 are the two ends of the draw range and the amount. Once they are known to
    // exist, fields 0 to 2 can be read without a check.
    const auto numbers = Numbers(fields, 3, 3);
    if (!numbers) return BadRow(position, "lacks a number");
    if (!IsDigits(fields[2])) return BadRow(position, "names no picture");
    // The position is the index that the row gets in `push_back` below, so the map and the list
    // agree.
    if (!table.lotterydic.emplace(fields[0], position).second) {
      return BadRow(position, "repeats an id");
    }
    table.lotterieslist.push_back({.id = fields[0],
                                   .nameid = fields[2],
                                   .minpercent = (*numbers)[0],
                                   .maxpercent = (*numbers)[1],
                                   .number = (*numbers)[2],
                                   .type = fields[1]});
  }
  return table;
}

const Lottery* LotteryConfig::operator[](std::string_view value) const {
  const auto place = lotterydic.find(value);
  return place == lotterydic.end() ? nullptr : (*this)[place->second];
}

const Lottery* LotteryConfig::operator[](int id) const {
  return id >= 0 && id < std::ssize(lotterieslist) ? &lotterieslist[id] : nullptr;
}

std::span<const Lottery> LotteryConfig::Group(int number) const {
  // The division counts full groups alone: 20 rows make 2 groups, and number 3 gives an empty
  // span.
  if (number < 1 || number > std::ssize(lotterieslist) / kSlots) return {};
  // Group 2 covers rows 8 to 15. The span points into `lotterieslist` and must not outlive the
  // table.
  return std::span(lotterieslist).subspan((number - 1) * kSlots, kSlots);
}

std::optional<int> LotteryConfig::SlotOfDraw(int draw, int number) const {
  const auto group = Group(number);
  for (int slot = 0; slot < std::ssize(group); ++slot) {
    if (group[slot].minpercent <= draw && draw <= group[slot].maxpercent) return slot;
  }
  return std::nullopt;
}

Result<LotteryCycleConfig> LotteryCycleConfig::Parse(std::string_view dataText) {
  Log::Info("抽奖循环初始化");
  LotteryCycleConfig table;
  table.version = dataText.substr(0, dataText.find_first_of("\t\n"));
  Log::Info("抽奖循环版本{}", table.version);
  for (const Fields& fields : DataRows(dataText)) {
    const size_t position = table.daylist.size();
    const auto numbers = Numbers(fields, 0, 4);
    if (!numbers) return BadRow(position, "lacks a number");
    const DayCycle row{(*numbers)[0], (*numbers)[1], (*numbers)[2], (*numbers)[3]};
    if (!table.daycycledic.emplace(row.day, position).second) {
      return BadRow(position, "repeats a day");
    }
    table.daylist.push_back(row);
  }
  return table;
}

const DayCycle* LotteryCycleConfig::operator[](int value) const {
  const auto place = daycycledic.find(value);
  return place == daycycledic.end() ? nullptr : &daylist[place->second];
}

DayCycle LotteryCycleConfig::AfterSignIns(int signInCount) const {
  // The cycle repeats after seven sign-ins: 0 and 7 both give position 0, and 9 gives 2. A
  // negative count is taken as 0.
  const int position = std::max(signInCount, 0) % kDays;
  return position < std::ssize(daylist) ? daylist[position] : DayCycle();
}

Result<> CheckWheelTables(const LotteryConfig& prizes, const LotteryCycleConfig& cycle) {
  if (cycle.daylist.size() < LotteryCycleConfig::kDays) return Failure{"fewer than seven days"};
  for (const DayCycle& day : cycle.daylist) {
    for (const int number : {day.firsttime, day.secondtime, day.thirdtime}) {
      const auto group = prizes.Group(number);
      if (group.empty()) return Failure{fmt::format("no prize group {}", number)};
      // A result of `kDraws` or more means that the rows leave no draw without a prize, so
      // `SlotOfDraw` finds a slot for each one.
      if (const int gap = FirstGap(group); gap < LotteryConfig::kDraws) {
        return Failure{fmt::format("group {} has no prize for the draw {}", number, gap)};
      }
    }
  }
  return {};
}

}  // namespace game
