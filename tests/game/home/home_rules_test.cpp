/*
 * Checks the arithmetic behind the home screen without building any widgets: where rows and crown
 * groups lie in the list, how near a row is to the view, how a listening window is fitted to a
 * song, and how delays and countdowns are written. Positions in the list run downwards from zero
 * and are therefore negative.
 */
#include <gmock/gmock.h>

#include "game/home/list/list_layout.h"
#include "game/home/listen_window.h"
#include "game/home/player_item_panel.h"
#include "game/home/settings/new_music_adjustment_panel.h"

namespace game {
namespace {

using enum Stage::UnlockType;
using testing::ElementsAre;
using testing::FieldsAre;

/// Lays out stages of these kinds and crown thresholds.
HomeLayout LayOut(std::initializer_list<std::pair<Stage::UnlockType, int>> kinds) {
  // The rows live only as long as this function, so a layout must not be followed back to its
  // stages afterwards. The deque keeps earlier rows in place while later ones are added.
  std::deque<Stage> rows;
  std::vector<Handle<Stage>> stages;
  for (const auto& [kind, crowns] : kinds) {
    Stage& stage = rows.emplace_back();
    stage.unlockType = kind;
    stage.unlockCrownNum = crowns;
    stages.push_back(stage);
  }
  return LayOutHomeList(stages);
}

auto Group(float top, float buttom, int crowns) {
  return FieldsAre(top, buttom, crowns, testing::_);
}

TEST(HomeLayout, GathersAdjacentStagesOfOneThreshold) {
  const HomeLayout layout = LayOut({{Free, 0}, {Crown, 10}, {Crown, 10}, {Crown, 20}, {Buy, 0}});
  // A row is 270 high and a group puts 55 above its first row. The free row ends at -810, so the
  // first crown row starts at -865.
  EXPECT_THAT(layout.tops, ElementsAre(-540, -865, -1135, -1460, -1730));
  EXPECT_THAT(layout.groups, ElementsAre(Group(-810, -1405, 10), Group(-1405, -1730, 20)));
  EXPECT_EQ(layout.end, -2000);
}

TEST(HomeLayout, SplitsAnInterruptedGroupAndLeavesAGapAfterTheLast) {
  const HomeLayout layout = LayOut({{Crown, 5}, {AD, 5}, {Crown, 5}});
  // The ad row parts two groups of the same threshold, so each gets its own 55. The last ends at
  // -1460, and 48 more give the end.
  EXPECT_THAT(layout.groups, ElementsAre(Group(-540, -865, 5), Group(-1135, -1460, 5)));
  EXPECT_EQ(layout.end, -1508);
}

TEST(HomeLayout, KeepsARowWithin300OfTheView) {
  using enum Sight;
  // A row from -2000 to -2274, and a view 1000 high.
  const std::pair<float, Sight> cases[] = {{699, Far},     {700, Near},    {999, Near},
                                           {1000, InView}, {2274, InView}, {2275, Near},
                                           {2574, Near},   {2575, Far}};
  // At 1000 the lower edge of the view touches the row's top, and at 2274 the upper edge touches
  // its bottom. Going 300 further either way gives the limits 700 and 2574.
  for (const auto& [contentY, sight] : cases) {
    EXPECT_EQ(SightOf(-2000, -2274, contentY, 1000), sight) << contentY;
  }
}

TEST(ListenWindow, StaysWithinTheSong) {
  constexpr float kEnd = 60 - kListenTail;
  // A window that overlaps the song is trimmed. One that is empty, reversed, not a number or
  // starts past the end becomes the whole song.
  const std::pair<ListenWindow, ListenWindow> cases[] = {
      {{10, 40}, {10, 40}}, {{-5, 90}, {0, kEnd}}, {{50, 90}, {50, kEnd}}, {{70, 90}, {0, kEnd}},
      {{0, 0}, {0, kEnd}},  {{30, 20}, {0, kEnd}}, {{NAN, 20}, {0, kEnd}}};
  for (const auto& [asked, fitted] : cases) {
    EXPECT_EQ(FitListenWindow(asked, 60), fitted) << asked.start << " to " << asked.end;
  }
}

TEST(MusicDelay, ShowsWholeHundredthsAtAnyWidth) {
  // 0.057 is cut to 0.05, not rounded, yet 0.049999 still counts as 0.05, so a small float error
  // does not cost a hundredth. A delay cut to zero loses its minus sign.
  const std::pair<float, const char*> cases[] = {
      {0, "+0.00s"},      {-0.004f, "+0.00s"}, {0.049999f, "+0.05s"}, {0.057f, "+0.05s"},
      {-0.03f, "-0.03s"}, {0.1f, "+0.10s"},    {12.34f, "+12.34s"}};
  for (const auto& [delay, text] : cases) EXPECT_EQ(DelayText(SnapDelay(delay)), text);
}

TEST(ItemBar, CountsHoursPastADay) {
  EXPECT_EQ(CountdownText(TimeSpan::FromSeconds(48 * 3600 - 1)), "47:59:59");
  EXPECT_EQ(CountdownText(TimeSpan::FromSeconds(9 * 3600 + 5 * 60 + 7)), "09:05:07");
}

}  // namespace
}  // namespace game
