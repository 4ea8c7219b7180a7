/*
 * Checks the geometry computed from tap times: the line path with its targets and bars, and the
 * snake's path with its road edges. Taps turns bare times into input points and Line fills in
 * fixed dimensions, so the tests vary little more than the times and the section's window. A
 * section that can't be built gives an empty optional.
 */
#include <gtest/gtest.h>

#include "game/stage/line/line_path.h"
#include "game/stage/line/line_rules.h"
#include "game/stage/snake/snake_geometry.h"

namespace game {
namespace {

TimePoints Taps(std::initializer_list<float> times) {
  TimePoints points;
  for (const float time : times) points.push_back({.time = time, .input = true});
  return points;
}

std::optional<LinePath> Line(TimePoints points, float start, float end, bool last) {
  return SimulateLinePath({.startTime = start, .endTime = end, .finalController = last}, points,
                          -1.38f, 1.5f, {});
}

TEST(LinePath, TargetsLieWhereOnTimeSprintsCross) {
  TimePoints points = Taps({1, 2, 2.25f, 4});
  points[2].revive = true;
  const LinePath path = Line(points, 0, 5.5f, true).value();
  EXPECT_NEAR(path.hitPoints[0].y, 5.185f, 1e-3);
  // The third tap comes in mid-turn, nearer to the line.
  EXPECT_NEAR(path.hitPoints[2].y, 11.25f + 0.124f, 1e-3);
  EXPECT_EQ(path.revives[0].beatIndex, 2);
  EXPECT_EQ(path.revives[0].figure.l_r, -1) << "it bounced back to the right, and sprints left";
  EXPECT_EQ(path.endY, 25);
}

TEST(LinePath, ASectionNeedsATapAndRoomBeforeItsDoor) {
  // The path ends 0.4 s before the section does, at 5 units per second: (2.5 - 0.4) * 5 = 10.5.
  // With the end at 2.3 that would be at 1.9 s, before the tap at 2, so there is no path.
  EXPECT_NEAR(Line(Taps({1, 2, 9}), 0, 2.5f, false)->endY, 10.5f, 1e-4);
  EXPECT_FALSE(Line(Taps({1, 2, 9}), 0, 2.3f, false));
  EXPECT_FALSE(Line(Taps({-2, -1}), 0, 1, true));
  EXPECT_FALSE(Line({{.time = 1, .crown = true}}, 0, 2.5f, true));
}

TEST(LinePath, GroupedBarsTouch) {
  const auto bars = LayOutGroup(std::array{0.f, 1.f, 2.4f, 3.f});
  // The right edge of each bar must meet the left edge of the next, with neither gap nor overlap.
  for (size_t i = 1; i < bars.size(); ++i) {
    EXPECT_NEAR(bars[i - 1].centre + bars[i - 1].length / 2, bars[i].centre - bars[i].length / 2,
                1e-6);
  }
  EXPECT_EQ(bars.back().centre, 3);
}

TEST(SnakeGeometry, ASectionTakesTheTapsAfterItsStart) {
  const TimePoints points = Taps({2, 3, 4, 20});
  // A tap on the start itself, at 2, is left out, and 20 lies past the end, which leaves 3 and 4.
  const auto middle = ComputeSnakeGeometry({.startTime = 2, .endTime = 14}, points, -45, 4).value();
  EXPECT_EQ(middle.ipt, (std::vector<float>{3, 4}));
  EXPECT_NEAR(middle.endPosition.y, 12 * 4 / std::sqrt(2.f), 1e-3);
  EXPECT_EQ(middle.path.colors.front().a, 0) << "the lead-in fades in";
  EXPECT_EQ(middle.path.colors.back().a, 0);
  EXPECT_FALSE(ComputeSnakeGeometry({.startTime = 4, .endTime = 14}, points, -45, 4));
}

TEST(SnakeGeometry, TheRoadKeepsItsWidthThroughTapsAtTheSameMoment) {
  const SectionPlan plan{.endTime = 6.5f, .startController = true, .finalController = true};
  const auto g = ComputeSnakeGeometry(plan, Taps({1, 2, 2, 2, 3, 4, 4, 5}), -45, 4).value();
  for (size_t i = 0; i < g.snakePosition4Mesh.size() - 1; ++i) {
    // The edges have an extra pair of points in front, hence i + 1. The width is checked from
    // below only, since a corner can be wider than a straight.
    const Vec2 middle = (g.edges1[i + 1] + g.edges2[i + 1]) / 2.f;
    EXPECT_LT(glm::distance(middle, g.snakePosition4Mesh[i]), 1e-3) << i;
    EXPECT_GT(glm::distance(g.edges1[i + 1], g.edges2[i + 1]), 2 * kRoadHalfWidth - 1e-3) << i;
  }
  for (const Color& color : g.line.colors) EXPECT_TRUE(color.r >= 0 && color.a <= 1);
}

}  // namespace
}  // namespace game
