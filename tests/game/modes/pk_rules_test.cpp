/*
 * Checks the rules of a match against a rival: how the player's record sets the rival's strength,
 * and how a stage and an opponent name are drawn. Records grow by folding wins through After, and
 * chance is checked by frequency, by repetition or by reseeding.
 */
#include "game/modes/pk/pk_rules.h"

#include <gmock/gmock.h>

namespace game {
namespace {

TEST(PKRules, TheRecordRigsTheRival) {
  const struct {
    std::vector<bool> results;
    RivalPlan plan;
  } cases[] = {
      {{}, {3, 0.3f}},
      {{true}, {5, 0.3f}},
      {{false, true, true}, {15, -1}},
      {{true, false, false}, {3, 0.3f}},
  };
  for (const auto& [results, expected] : cases) {
    PKRecord record;
    for (const bool win : results) record = record.After(win);
    const RivalPlan plan = PlanRival(record);
    EXPECT_EQ(plan.keepPerfectCount, expected.keepPerfectCount) << results.size();
    EXPECT_EQ(plan.godieProgress, expected.godieProgress) << results.size();
  }

  int immortal = 0, flawless = 0;
  // For independent draws the bounds are five standard deviations wide: at 20% of 10,000 draws one
  // is 40, and at 10% it is 30.
  for (int i = 0; i < 10'000; ++i) {
    const RivalPlan plan = PlanRival({.times = 3, .wins = 3, .winStreak = 3});
    immortal += plan.godieProgress < 0;
    flawless += plan.keepPerfectCount == 15;
  }
  EXPECT_NEAR(immortal, 2000, 200);
  EXPECT_NEAR(flawless, 1000, 150);
}

TEST(PKRules, TheDrawSkipsTheBlackListAndThePreviousStage) {
  EXPECT_THAT(WithoutBlackList({999, 5, 0, 12, 3}, "12,,word,5"), testing::ElementsAre(999, 0, 3));
  EXPECT_EQ(DrawStage({}, -1), std::nullopt);
  EXPECT_EQ(DrawStage({3}, 3), 3);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(DrawStage({3, 12}, 3), 12);

  Random::Seed(7);
  const std::string name = DrawOpponentName("");
  // The same seed repeats the first draw, so a different name can only come from leaving out the
  // one passed in.
  Random::Seed(7);
  EXPECT_NE(DrawOpponentName(name), name);
}

}  // namespace
}  // namespace game
