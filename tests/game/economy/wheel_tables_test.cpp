/*
 * Tests the two tables behind the prize wheel, from text to payout. PrizeText and CycleText build
 * valid tables, and the tests append or change single parts to see what is refused. Parse judges
 * the rows of one table, CheckWheelTables judges whether prizes and cycle fit together, and
 * SlotOfDraw turns a drawn number into a slot. The last test spins the packaged table many times
 * and compares the wins with the ranges.
 */
#include <gtest/gtest.h>

#include "game/economy/packaged_table.h"
#include "game/economy/wheel/lottery_config.h"

namespace game {
namespace {

const std::string kHeader = "12\tnotes\nheader\nheader\n";

/// One group whose first two slots overlap and together take every draw.
std::string PrizeText(std::string_view secondRange = "4000\t9999") {
  // Slot 0 takes 0 to 4999 and slot 1 by default 4000 to 9999, so 4000 to 4999 lie in both.
  std::string text =
      kHeader + fmt::format("a\t1\t2\t0\t4999\t50\nb\t0\t2\t{}\t10\textra\n", secondRange);
  // The filler rows cover only draw 0, which slot 0 takes first, so they win nothing.
  for (int slot = 2; slot < LotteryConfig::kSlots; ++slot)
    text += fmt::format("r{}\t2\t5\t0\t0\t1\n", slot);
  return text;
}

std::string CycleText(int days, int group = 1) {
  std::string text = kHeader;
  // Days count down from 70, so that a row's day cannot be mistaken for its position.
  for (int day = 0; day < days; ++day) text += fmt::format("{}\t1\t1\t{}\n", 70 - day, group);
  return text;
}

template <class Table>
Table Packaged() {
  return PackagedTable<Table>(Table::kFileName);
}

TEST(WheelTables, ReadRowsWhateverTheLineEnds) {
  const auto table = *LotteryConfig::Parse(PrizeText());
  // The prize table keeps five characters of its first line, the tab included, while the cycle
  // table stops at the tab and reports "12".
  EXPECT_EQ(table.version, "12\tno");
  EXPECT_EQ(*table["b"], (Lottery{"b", "2", 4000, 9999, 10, "0"}));
  EXPECT_EQ(table[8], nullptr);
  EXPECT_EQ(table[-1], nullptr);
  const std::string withReturns = Replace(PrizeText() + "\n", "\n", "\r\n");
  EXPECT_EQ(LotteryConfig::Parse(withReturns)->lotterieslist, table.lotterieslist);
}

TEST(WheelTables, RefuseBadRows) {
  // In order: a missing column, a word for a number, an id already used, and a path in the third
  // column.
  for (const char* row :
       {"x\t1\t2\t0\t1", "x\t1\t2\t0\t1\tmany", "a\t1\t2\t0\t1\t1", "x\t1\t../2\t0\t1\t1"}) {
    EXPECT_FALSE(LotteryConfig::Parse(PrizeText() + row)) << row;
  }
  for (const char* row : {"1\t1\t1", "1\t1\tx\t1", "70\t1\t1\t1"}) {
    EXPECT_FALSE(LotteryCycleConfig::Parse(CycleText(7) + row)) << row;
  }
}

TEST(WheelTables, GiveADrawToTheFirstRowThatTakesIt) {
  const auto table = *LotteryConfig::Parse(PrizeText());
  EXPECT_EQ(table.SlotOfDraw(4500, 1), 0);
  EXPECT_EQ(table.SlotOfDraw(9999, 1), 1);
  EXPECT_FALSE(table.SlotOfDraw(0, 0));
  EXPECT_FALSE(table.SlotOfDraw(0, 2));
}

TEST(WheelTables, ChooseTheDayByPosition) {
  const auto cycle = *LotteryCycleConfig::Parse(CycleText(7));
  EXPECT_EQ(cycle.version, "12");
  // Nine sign-ins over seven rows leave 2, the third row, whose day is 70 - 2 = 68.
  EXPECT_EQ(cycle.AfterSignIns(9).day, 68);
}

TEST(WheelTables, MustFitTogether) {
  const auto fit = [](const std::string& prizes, const std::string& cycle) {
    return static_cast<bool>(
        CheckWheelTables(*LotteryConfig::Parse(prizes), *LotteryCycleConfig::Parse(cycle)));
  };
  EXPECT_TRUE(fit(PrizeText(), CycleText(7)));
  // The largest int is a valid upper end, so the check must not add one to it in int.
  EXPECT_TRUE(fit(PrizeText("5000\t2147483647"), CycleText(7)));
  EXPECT_FALSE(fit(PrizeText(), CycleText(6)));
  EXPECT_FALSE(fit(PrizeText(), CycleText(7, 0)));
  EXPECT_FALSE(fit(PrizeText(), CycleText(7, 2)));
  EXPECT_FALSE(fit(kHeader, CycleText(7)));
  // Starting at 5001 leaves draw 5000 without a slot, and ending at 9998 in the next case leaves
  // 9999 without one.
  EXPECT_FALSE(fit(PrizeText("5001\t9999"), CycleText(7)));
  EXPECT_FALSE(fit(PrizeText("5000\t9998"), CycleText(7)));
  EXPECT_TRUE(CheckWheelTables(Packaged<LotteryConfig>(), Packaged<LotteryCycleConfig>()));
}

TEST(WheelTables, PayByTheirRangesOverManyDraws) {
  constexpr int kSpins = 100'000;
  const auto table = Packaged<LotteryConfig>();
  // Without this an empty table would pass, as the loop below would not run.
  ASSERT_FALSE(table.Group(1).empty());
  RandomStream random(7);
  for (int group = 1; !table.Group(group).empty(); ++group) {
    std::array<int, LotteryConfig::kSlots> wins{};
    for (int spin = 0; spin < kSpins; ++spin) {
      // value() throws when no row takes the draw, which fails the test.
      ++wins[table.SlotOfDraw(random.Range(0, LotteryConfig::kDraws), group).value()];
    }
    for (int slot = 0; slot < LotteryConfig::kSlots; ++slot) {
      const Lottery& prize = table.Group(group)[slot];
      // Both ends of a range belong to it, hence the added one: 0 to 4999 are 5000 draws.
      const double chance = (prize.maxpercent - prize.minpercent + 1.0) / LotteryConfig::kDraws;
      // With 100,000 spins the standard deviation is at most about 0.0016, so the tolerance is
      // roughly three times that. The fixed seed repeats the same draws.
      EXPECT_NEAR(1.0 * wins[slot] / kSpins, chance, 0.005) << prize.id;
    }
  }
}

}  // namespace
}  // namespace game
