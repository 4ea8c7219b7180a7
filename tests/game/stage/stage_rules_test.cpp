/*
 * Checks the small rules of a stage: progress, revives, milestones and bonuses. Each test passes
 * plain numbers and compares the result, mostly at the edges of a range, where a rule changes or a
 * cap takes hold.
 */
#include "game/stage/stage_rules.h"

#include <gmock/gmock.h>

#include "game/stage/line/line_rules.h"
#include "game/stage/snake/snake_rules.h"

namespace game {
namespace {

using testing::ElementsAre;

TEST(StageRules, TheBarLeadsToTheCrownsAndThenToTheCups) {
  constexpr float kCrowns[] = {0, 20, 50, 80};
  // Each target is worth a third of the bar. With no lap done, 35 lies halfway between the crowns
  // at 20 and 50, so 1/3 + 1/6 = 0.5. With two laps done, 25 is halfway to 50: 2/3 + 1/6 = 5/6.
  const struct {
    int laps;
    float clock, progress;
  } cases[] = {{0, 10, 1 / 6.f}, {0, 20, 1 / 3.f}, {0, 35, 0.5f},    {0, 80, 1}, {1, 10, 1 / 6.f},
               {1, 50, 0.5f},    {1, 95, 0.75f},   {2, 25, 5 / 6.f}, {2, 50, 1}, {3, 0, 1}};
  for (const auto& [laps, clock, progress] : cases) {
    const auto got = laps == 0 ? CrownProgress(kCrowns, clock) : CupProgress(kCrowns, clock, laps);
    EXPECT_NEAR(got.value(), progress, 1e-6) << laps << " laps, " << clock << " s";
  }
  EXPECT_FALSE(CrownProgress(std::span(kCrowns).first(3), 60));
  // Crowns at the same time leave a span of zero to divide by, so no progress is given.
  EXPECT_FALSE(CupProgress(std::array{0.f, 9.f, 9.f, 9.f}, 10, 1));
}

TEST(StageRules, AReviveResumesAtTheNearestTap) {
  constexpr float kTaps[] = {2, 4, 6, 8};
  EXPECT_EQ(NearestTapIndex(kTaps, 4.9f), 1);
  EXPECT_EQ(NearestTapIndex(kTaps, 5.1f), 2);
  EXPECT_EQ(NearestTapIndex(kTaps, -1), 0);
  // Nearest is the last tap, yet the answer is 0 and not 3.
  EXPECT_EQ(NearestTapIndex(kTaps, 7.9f), 0);
}

TEST(StageRules, MilestonesPayOnce) {
  constexpr int kThresholds[] = {3, 7, 15, 20};
  EXPECT_THAT(PassedMilestones(kThresholds, 5, 16), ElementsAre(1, 2));
  // The lower bound is exclusive: a count that stays at 3 does not pass the threshold of 3 again.
  EXPECT_THAT(PassedMilestones(kThresholds, 3, 3), ElementsAre());
  EXPECT_THAT(PassedMilestones(kThresholds, 0, 20), ElementsAre(0, 1, 2, 3));
}

TEST(StageRules, TheReviveOfferNamesWhatIsNear) {
  EXPECT_EQ(ChooseReviveLure(72, 80)->percent, 8);
  EXPECT_EQ(ChooseReviveLure(85, 85)->percent, 15);
  EXPECT_FALSE(ChooseReviveLure(50, 90));
}

TEST(StageRules, ComboAndSectionBonusesAreCapped) {
  // Two points for each step after the first, (20 - 1) * 2 = 38, up to 40.
  EXPECT_THAT((std::array{LineComboBonus(0), LineComboBonus(1), LineComboBonus(20),
                          LineComboBonus(21), LineComboBonus(99)}),
              ElementsAre(0, 0, 38, 40, 40));
  EXPECT_EQ(GradeSnakeTap(0).Score(99), 48);
  EXPECT_THAT((std::array{SnakeFinalBonus(7, 10), SnakeFinalBonus(8, 10), SnakeFinalBonus(9, 10),
                          SnakeFinalBonus(10, 10), SnakeFinalBonus(12, 10)}),
              ElementsAre(50, 100, 100, 100, 33));
}

}  // namespace
}  // namespace game
