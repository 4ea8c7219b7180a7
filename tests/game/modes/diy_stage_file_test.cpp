/*
 * Tests how a stage is made from the onsets found in a song: which onsets become taps, which taps
 * carry a diamond, where revive points go, and how the result is written to a file and the file
 * named. Select fills two onset bands and runs the selection, and Times reduces the points to the
 * times that carry one flag.
 */
#include "game/modes/diy/diy_stage_file.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using platform::Onset;
using platform::Onsets;
using testing::ElementsAre;

/// 64 frames to the second and a power of two in all, so that every time is exact.
constexpr int kFrames = 8192;
// 8192 frames at 64 a second, so onset index i lies at i / 64 seconds.
constexpr float kLength = 128;

TimePoints Select(std::vector<Onset> all, std::vector<Onset> low = {}) {
  Onsets onsets{Onsets::Band(kFrames), Onsets::Band(kFrames)};
  for (const Onset& onset : all) onsets.all[onset.index] = onset;
  for (const Onset& onset : low) onsets.low[onset.index] = onset;
  return SelectTaps(onsets, kFrames * Onsets::frameSpacing, kLength);
}

std::vector<float> Times(const TimePoints& points, bool LineRecord::TimePointConfig::* flag) {
  std::vector<float> times;
  for (const auto& point : points) {
    if (point.*flag) times.push_back(point.time);
  }
  return times;
}

TEST(DIYStageFile, TapsNeedStrengthRankAndRoom) {
  // The limits themselves do not count: 5 and 25 are too weak in the first band and 20 in the low
  // one, while a little more is enough. An onset must lie more than 64 frames, one second, from
  // either end. Two onsets of the first band may be 12 frames apart but not 11, and one frame
  // found in both bands gives a single tap.
  const struct {
    std::vector<Onset> all, low;
    size_t taps;
  } cases[] = {
      {{{64, 50, 5}, {kFrames - 64, 50, 5}}, {}, 0},
      {{{65, 50, 5}, {kFrames - 65, 50, 5}}, {}, 2},
      {{{100, 5, 5}, {200, 25, 4}, {300, 99, 3}}, {{400, 20, 4}}, 0},
      {{{100, 5.1f, 5}, {200, 25.1f, 4}}, {{400, 20.1f, 4}}, 3},
      {{{100, 50, 5}}, {{100, 50, 5}}, 1},
      {{{100, 50, 5}, {111, 50, 5}}, {{112, 50, 5}}, 1},
      {{{100, 50, 5}, {112, 50, 5}}, {{125, 50, 5}}, 3},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(Select(each.all, each.low).size(), each.taps) << &each - cases;
  }
}

TEST(DIYStageFile, ADiamondThatMissesItsWindowWaitsForTheNext) {
  std::vector<Onset> onsets;
  // Multiplying by 64 turns seconds into indices, so the taps come back as whole seconds.
  for (const int second : {20, 26, 41, 45, 59, 63, 64}) onsets.push_back({second * 64, 50, 5});
  EXPECT_THAT(Times(Select(onsets), &LineRecord::TimePointConfig::diamond),
              ElementsAre(41, 45, 63));
}

TEST(DIYStageFile, RevivePointsGoIntoWideGapsButNeverTheLast) {
  const auto revives = [](int count, float spacing) {
    TimePoints points;
    for (int i = 1; i <= count; ++i) points.push_back({.time = i * spacing, .input = true});
    AddRevivePoints(points, kLength);
    // New points have to be placed in order of time, not added at the end.
    EXPECT_TRUE(std::ranges::is_sorted(points, {}, &LineRecord::TimePointConfig::time));
    return Times(points, &LineRecord::TimePointConfig::revive);
  };
  EXPECT_THAT(revives(20, 2), ElementsAre());
  EXPECT_THAT(revives(200, 0.375f), ElementsAre());
  // Revive points lie midway between two taps. With 42 taps the gap from 41 to 42 is the last and
  // stays empty, while a 43rd tap frees it for 41.5. Twenty taps are too few, and gaps of 0.375
  // seconds too narrow.
  EXPECT_THAT(revives(42, 1), ElementsAre(20.5));
  EXPECT_THAT(revives(43, 1), ElementsAre(20.5, 41.5));
}

TEST(DIYStageFile, TextHasAMarkAndNoHeader) {
  // The text opens with the UTF-8 byte order mark. Times keep seven significant digits, so
  // 3599.9667 becomes 3599.967, and whole seconds have no decimals.
  EXPECT_EQ(DIYStageText({{.time = 4 / 3.f, .input = true},
                          {.time = 21, .input = true, .diamond = true},
                          {.time = 3599.9667f, .revive = true}}),
            "\xEF\xBB\xBF"
            "1.333333\tInput\n21\tInput\tDiamond\n3599.967\tRevive\n");
}

TEST(DIYStageFile, OnlyExactNamesAreStages) {
  // Only the first two underscores separate parts, so the name itself may contain underscores and
  // dots.
  EXPECT_EQ(DIYStageName::Parse("-3_9_a_b.c.txt"), (DIYStageName{-3, 9, "a_b.c"}));
  // The first number must be below -1 and both must be written plainly, without leading zeros,
  // plus signs or spaces. The lowest int is refused too, as is a slash in the name.
  for (const char* odd : {"-3_9.txt", "-3_9_.txt", "-1_9_a.txt", "3_9_a.txt", "-03_9_a.txt",
                          "-3_+9_a.txt", "-3_-1_a.txt", " -3_9_a.txt", "-2147483648_9_a.txt",
                          "x_9_a.txt", "-3_9_a.tmp", "-3_9_a/b.txt", ".txt"}) {
    EXPECT_FALSE(DIYStageName::Parse(odd)) << odd;
  }
}

}  // namespace
}  // namespace game
