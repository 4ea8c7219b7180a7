/*
 * Feeds short texts to the parsers of the stage table, the save text and the leaderboard ids, and
 * checks the rules that compare config versions and mix VIP stages into a list. The stage table
 * cases start from kHeader and kRow, which are valid together, and spoil or vary one place at a
 * time. The last test reads real data files and checks that they agree with each other.
 */
#include <gmock/gmock.h>

#include "game/data/cloud_save/leaderboard_ids.h"
#include "game/data/cloud_save/save_merging.h"
#include "game/data/downloads/config_table.h"
#include "game/data/stage_table.h"

namespace game {
namespace {

using namespace testing;
using UnlockType = Stage::UnlockType;

// Twelve lines stand before the first row, the two empty ones at the end included. Dropping one
// would shift the rows into the header.
const std::string kHeader =
    "v9\tnote\n7\tEnglish:12\tGerman:30\r\n2\n3\n4\n5\n6\n7\n12\tx\t99\n0\r\n\n\n";
const std::string kRow =
    "12\t-1\tMinuet\tBach\t20\t1225\t5\t300\t2\t1.5\tsoon\t3\tminuet\tstage_12\t1\t0\t1225\t60\t10-"
    "20\r\n";

TEST(StageTable, ReadsTheHeaderAndEveryColumn) {
  // The extra line has an empty first column and is passed over, so one row remains.
  const Result<StageTable> table = ParseStageTable(kHeader + "\tskipped\n" + kRow, "German");
  ASSERT_TRUE(table) << table.Reason();
  EXPECT_EQ(table->version, "v9");
  // German has an entry of its own, 30. Thai has none and gets the plain 7 at the start of that
  // line.
  EXPECT_EQ(table->dailyHotStage[0], "30");
  EXPECT_EQ(ParseStageTable(kHeader, "Thai")->dailyHotStage[0], "7");
  EXPECT_THAT(table->hotIDs, ElementsAre(12, 99));
  EXPECT_EQ(table->unlockAll, "0");

  ASSERT_EQ(table->rows.size(), 1);
  const Stage& s = table->rows[0].stage;
  EXPECT_THAT((std::array{s.Serialnumber, s.stageName, s.author, s.clipName, s.diyStageFileName}),
              ElementsAre("", "Minuet", "Bach", "minuet", "stage_12"));
  EXPECT_THAT((std::array{s.id, s.diamondMaxNum, s.unlockCrownNum, s.unlockDiamondNum, s.StartColor,
                          s.lv, s.UnlockSnowNum, s.snowStart, s.snowEnd}),
              ElementsAre(12, 20, 5, 300, 2, 3, 60, 10, 20));
  // The end time in the row is "soon", which reads as 0 instead of failing the table.
  EXPECT_THAT((std::array{s.StartListenTime, s.EndListenTime}), ElementsAre(1.5f, 0));
  EXPECT_TRUE(s.mix && !s.difficulty);
  EXPECT_EQ(s.unlockType, UnlockType::Fest_Ch);
  EXPECT_EQ(s.festival, Festival::Christmas);
}

TEST(StageTable, FailsAsAWholeOnlyWhereItMust) {
  // A repeated row fails because its id 12 is already taken. The diamond price must be a number
  // for kind 1225, but with kind 4 the word "unread" in that column does no harm. A snow range may
  // be a single 10, yet 10-x fails.
  const std::pair<std::string, bool> cases[] = {
      {"<html>\n</html>\n", false},
      {kHeader + kRow + kRow, false},
      {kHeader + kRow.substr(0, 40), false},
      {kHeader + Replace(kRow, "\t300\t", "\tmany\t"), false},
      {kHeader + Replace(kRow, "10-20", "10-x"), false},
      {Replace(kHeader, "English:12", "English") + kRow, false},
      {kHeader + Replace(kRow, "\t1225\t5\t300\t", "\t4\t5\tunread\t"), true},
      {kHeader + Replace(kRow, "10-20", "10"), true},
  };
  for (const auto& [text, sound] : cases) {
    EXPECT_EQ(static_cast<bool>(ParseStageTable(text, "English")), sound) << text;
  }
}

TEST(StageTable, VipStagesFollowTheStagesForSale) {
  // C is by crowns, B for diamonds, A for an ad and V for VIP.
  const auto place = [](std::string_view kinds, int vipCount, bool firstOpening) {
    // A letter's position is the number of its unlock type, so C is 0 and A is 4. The string
    // serves for both directions and must keep the order of the enum.
    constexpr std::string_view kLetters = "CBFVA";
    // A deque leaves its elements in place when it grows at the end, so the handles taken from
    // rows.back() stay good.
    std::deque<Stage> rows;
    std::vector<Handle<Stage>> list, vips;
    for (const char kind : std::string(kinds) + std::string(vipCount, 'V')) {
      rows.push_back({.unlockType = static_cast<UnlockType>(kLetters.find(kind))});
      (kind == 'V' ? vips : list).push_back(rows.back());
    }
    PlaceVipStages(list, vips, firstOpening);
    std::string placed;
    for (const auto& stage : list) placed += kLetters[static_cast<int>(stage->unlockType)];
    return placed;
  };
  // Behind nine stages the two VIP stages come eighth and eleventh. On a first opening one is
  // placed, at the end, and a list of two stages also takes just one.
  EXPECT_EQ(place("FCBCACCCB", 2, false), "FCBCACCVCBV");
  EXPECT_EQ(place("FCBCACCCB", 2, true), "FCBCACCCBV");
  EXPECT_EQ(place("CCCCCCCBAB", 3, false), "CCCCCCCVBAVBV");
  EXPECT_EQ(place("FB", 2, false), "FBV");
}

TEST(ConfigTable, OnlyTheFirstLineTellsVersionsApart) {
  // A download that breaks off inside the version, such as "1" or nothing, does not count as
  // another version. "1" followed by a line end does.
  const std::pair<const char*, bool> downloads[] = {
      {"12\nother rows", false}, {"", false},       {"1", false},
      {"11\nrows", true},        {"1\nrows", true}, {"123", true}};
  for (const auto& [download, other] : downloads)
    EXPECT_EQ(IsOtherVersion(download, "12\nrows"), other) << download;
  EXPECT_TRUE(IsOtherVersion("12\n", "12"));
}

TEST(SaveText, TheLastLineOfAKeyWins) {
  const SaveMap saved = SplitSaveText("Crown1\t1\nno tab\nCollectList\t\nCrown1\t3\textra\n");
  // Copying into a std::map gives the matcher a fixed order of keys, whatever order SaveMap has.
  EXPECT_THAT(std::map(saved.begin(), saved.end()),
              ElementsAre(Pair("CollectList", ""), Pair("Crown1", "3")));
}

TEST(LeaderboardIds, AreReadWhereverTheyStand) {
  EXPECT_THAT(
      *ParseLeaderboardIds("<a><string name='x'>1</string><string>2</string>"
                           "<b><string name='x'>3</string><string name='y'>4</string></b></a>"),
      ElementsAre(Pair("x", "1"), Pair("y", "4")));
  EXPECT_FALSE(ParseLeaderboardIds("<a><string"));
  // Apostrophes vanish, while each space or bracket becomes an underscore. The space and bracket
  // before "Live" therefore give two.
  EXPECT_EQ(LeaderboardKey("Rock 'n' Roll (Live)"), "leaderboard_rock_n_roll__live_");
}

TEST(LeaderboardIds, EveryStageHasABoard) {
  auto ids = *ParseLeaderboardIds(
      *ReadFile(Assets::Folder() / "../cloud/Resources/leaderboard_config.txt"));
  const auto table =
      *ParseStageTable(*ReadFile(Assets::Folder() / "stage_config_android_200116.txt"), "English");
  for (const StageTable::Row& row : table.rows) {
    const std::string key = LeaderboardKey(row.stage.stageName);
    // Key and expected value both come from the stage name, so renaming a stage also calls for a
    // change in the leaderboard file.
    EXPECT_EQ(ids[key], "stage/" + row.stage.stageName) << "leaderboard_config.txt needs " << key;
  }
}

}  // namespace
}  // namespace game
