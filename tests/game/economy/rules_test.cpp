/*
 * Checks the change of day, the countdown text, the lookup of shop offers and the refusal of
 * malformed festival tables on literal values, then compares the festival skins' prices in the
 * packaged gift table with those in the skin table.
 */
#include <gtest/gtest.h>

#include "game/economy/calendar.h"
#include "game/economy/festival/countdown.h"
#include "game/economy/festival/festival_tables.h"
#include "game/economy/shop/offers.h"
#include "game/economy/skins/skin_config.h"

namespace game {
namespace {

TEST(Calendar, StartsANewDayAtMidnightAndNotWhenTheClockGoesBack) {
  EXPECT_TRUE(OnEarlierDay({2026, 3, 1, 23, 59, 59}, {2026, 3, 2}));
  EXPECT_TRUE(OnEarlierDay({2025, 12, 31}, {2026, 1, 1}));
  EXPECT_FALSE(OnEarlierDay({2026, 3, 2}, {2026, 3, 2, 23, 59, 59}));
  EXPECT_FALSE(OnEarlierDay({2026, 3, 3}, {2026, 3, 2}));
  // The year times 1000 plus 2 for the second of January.
  EXPECT_EQ(DayKey({2026, 1, 2}), 2026002);
}

TEST(Countdown, PadsEachPartAndStopsAtZero) {
  const TimeSpan left = DateTime(2026, 1, 6, 3, 7, 9) - DateTime(2026, 1, 1);
  EXPECT_EQ(CountdownText("{0}d {1}:{2}:{3}", left), "05d 03:07:09");
  // An empty format falls back to four parts joined by colons, and a negative span shows as zero.
  EXPECT_EQ(CountdownText("", TimeSpan::FromSeconds(-5)), "00:00:00:00");
}

TEST(Offers, AreKnownInEachFormAndFamily) {
  EXPECT_EQ(FindOffer("diamonds_460")->amount, 460);
  EXPECT_EQ(FindOffer("diamonds_460_first")->amount, 800);
  EXPECT_EQ(FindOffer("v2_revives_70_first")->amount, 140);
  for (const char* id : {"", "diamonds", "vip_7d_first", "_first"})
    EXPECT_FALSE(FindOffer(id)) << id;
}

TEST(FestivalTables, RefuseWhatIsNoList) {
  // One bad element, a bare number or an entry with nothing but an id, refuses the whole table.
  for (const char* text : {"", "[]", "{}", R"({"list": [1]})", R"({"list": [{"id": 3}]})"}) {
    EXPECT_FALSE(TaskData::Parse(text)) << text;
    EXPECT_FALSE(GiftData::Parse(text)) << text;
  }
}

TEST(FestivalTables, OfferEachFestivalSkinAtItsPriceInTheStore) {
  const auto gifts = *GiftData::Parse(*ReadFile(Assets::Folder() / "Configs/GiftData.json"));
  for (const int id : SkinConfig::kFestivalSkins) {
    // The type is compared too, because num identifies a skin only in a gift of kind kSkin.
    const auto gift = std::ranges::find_if(gifts.list, [id](const auto& each) {
      return each.type == GiftData::kSkin && each.num == id;
    });
    // Has to stop the test here, since the next line dereferences the iterator.
    ASSERT_NE(gift, gifts.list.end());
    EXPECT_EQ(gift->cost, Assets::Load<SkinConfig>("SkinConfig")->GetSkinDateByID(id)->value);
  }
}

}  // namespace
}  // namespace game
