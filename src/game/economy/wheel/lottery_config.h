#pragma once

#include "game/prelude.h"

namespace game {

/// One prize of the wheel.
struct Lottery {
  /// The last two are counted in hours, and unlimited hearts bring unlimited revives with them.
  enum PrizeKind {
    kUnknown = -1,
    kHearts,
    kDiamonds,
    kRevives,
    kUnlimitedRevives,
    kUnlimitedHearts
  };

  std::string id;
  /// The number of its picture, in digits.
  std::string nameid;
  /// The draws that it takes, both included.
  int minpercent = 0;
  int maxpercent = 0;
  /// A count, or for the timed kinds hours.
  int number = 0;
  /// The number of its kind.
  std::string type;

  PrizeKind Kind() const {
    return type.size() == 1 && type[0] >= '0' && type[0] <= '4' ? PrizeKind(type[0] - '0')
                                                                : kUnknown;
  }
  bool Timed() const { return Kind() >= kUnlimitedRevives; }
  bool operator==(const Lottery&) const = default;
};

/// The wheel's prizes, in groups of eight; a group is what one spin shows.
class LotteryConfig {
 public:
  static constexpr int kSlots = 8;
  /// A draw is a whole number below this.
  static constexpr int kDraws = 10'000;
  static constexpr std::string_view kFileName = "lottery_config_0516.txt";

  std::vector<Lottery> lotterieslist;
  /// From id to position.
  std::map<std::string, int, std::less<>> lotterydic;
  std::string version;

  static Result<LotteryConfig> Parse(std::string_view dataText);

  /// Both give null when there is no such row.
  const Lottery* operator[](std::string_view value) const;
  const Lottery* operator[](int id) const;

  /// Groups count from 1. Empty when the table does not hold all eight rows.
  std::span<const Lottery> Group(int number) const;
  /// The first slot of the group that takes the draw.
  std::optional<int> SlotOfDraw(int draw, int number) const;
};

/// The prize groups of one day's three spins.
struct DayCycle {
  int day = 0;
  int firsttime = 0;
  int secondtime = 0;
  int thirdtime = 0;
};

/// Which groups each day of the sign-in cycle uses.
class LotteryCycleConfig {
 public:
  static constexpr int kDays = 7;
  static constexpr std::string_view kFileName = "lottery_dayCycle_config.txt";

  std::vector<DayCycle> daylist;
  /// From `day` to position.
  std::map<int, int> daycycledic;
  std::string version;

  static Result<LotteryCycleConfig> Parse(std::string_view dataText);

  /// The row of that `day`, or null.
  const DayCycle* operator[](int value) const;
  /// The row that applies after so many sign-ins, chosen by position. All 0 when there is none.
  DayCycle AfterSignIns(int signInCount) const;
};

/// Checks that there is a row for every day, and a prize for every draw of every group named.
Result<> CheckWheelTables(const LotteryConfig& prizes, const LotteryCycleConfig& cycle);

}  // namespace game
