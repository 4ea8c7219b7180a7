/*
 * Feeds short stage texts to the loader and checks the points, offsets and sections it reads, or
 * that it gives nothing for a text that can't be played. Fields are separated by tabs, and a
 * header starting with V2 sets the shifts for the points after it.
 */
#include <gmock/gmock.h>

#include "game/stage/stage_load_with_text.h"

namespace game {
namespace {

using StageParam = StageLoadWithText::StageParam;
using StageType = StageParam::StageType;
using testing::ElementsAre;

auto Parse(std::string_view text, LoadType type = LoadType::Line) {
  return StageLoadWithText::LoadTimePointConfig("test", text, type);
}

TEST(StageFile, ShiftsTimesByTheHeaderOrByDefault) {
  // Without a header a time moves by 1.5: 2.0 becomes 3.5. The literal is split after the byte
  // order mark because the digit 2 would otherwise be read as part of the hexadecimal escape.
  const auto plain = Parse(
      "\xEF\xBB\xBF"
      "2.0\tInput\n");
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->points[0].time, 3.5f);
  EXPECT_EQ(plain->stageManagerOffsetTime, 1.5f);

  // The second header applies from its place on: the first point stays at 2, the next moves from 2
  // to 3, and the stage offset becomes 3.
  const auto headed = Parse("\xEF\xBB\xBFV2\t0\t2.5\t1.2\r\n# note\n\n2\nV2\t1\t3\t1\n2\n");
  ASSERT_TRUE(headed);
  EXPECT_EQ(headed->points[0].time, 2);
  EXPECT_EQ(headed->points[1].time, 3);
  EXPECT_EQ(headed->stageManagerOffsetTime, 3);
  EXPECT_EQ(headed->mergeDis, 1);
}

TEST(StageFile, ReadsTagsExactlyAndSectionsOnlyInAMix) {
  constexpr char kText[] =
      "V2\t0\t0\t1.5\n12\tSnake\tDiamond\t\tCrown\tinput\r\n12\tChange\n40\tLine\tInput\tRevive\n";
  const auto mix = Parse(kText, LoadType::Mix);
  ASSERT_TRUE(mix);
  EXPECT_THAT(mix->sections,
              ElementsAre(StageParam{StageType::Snake, 0}, StageParam{StageType::Line, 40}));
  EXPECT_TRUE(mix->points[0].crown && mix->points[0].diamond && !mix->points[0].input);
  EXPECT_TRUE(mix->points[1].change && mix->points[2].input && mix->points[2].revive);

  const auto snake = Parse(kText, LoadType::Snake);
  EXPECT_THAT(snake->sections, ElementsAre(StageParam{StageType::Snake, 0}));
  EXPECT_FALSE(snake->points[1].change);
}

TEST(StageFile, RefusesWhatCannotBePlayed) {
  // 1e39 is beyond the range of a float, while 1e30 fits one and is still refused.
  for (const char* text :
       {"", "# only a note\nV2\t0\t0\t1", "2\n1.999\n", "2\r\n\r\n", "2\nword\n", "V2\t0\t0\n1\n",
        "nan\n", "1\ninf\n", "1e39\n", "1e30\n", "V2\t0\tnan\t1\n1\n"}) {
    EXPECT_FALSE(Parse(text)) << text;
  }
}

}  // namespace
}  // namespace game
