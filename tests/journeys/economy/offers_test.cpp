/*
 * Plays the item shop, VIP, skin store, rewards and missions through a Shopper, which presses the
 * controls on the screen and fails the test when one cannot be pressed. Purchases are checked by
 * taking Holdings before and after, so the change counts and not the stock. Within a test the
 * steps build on one another, since one player carries earlier purchases forward. Where runs need
 * a player of their own, RunApart wraps them; the three VIP days are tied together only by a
 * common save folder.
 */
#include "game/economy/items/congratulation_panel.h"
#include "journeys/economy/shopper.h"

namespace game {
namespace {

using namespace support;

TEST(ItemShop, GrantsEachOfferOnce) {
  struct Case {
    const char* tab;
    std::string offer;
    Holdings gain;
    // Whether an OK dialog follows the purchase. Presses fails on a control that is not there, so
    // an offer without the dialog must say false.
    bool received = true;
  };
  // The package is no first offer; the pack after it is, and ends the first-time forms.
  const Case cases[] = {
      {"Diamonds", "package_3h", {.heartHours = 3, .reviveHours = 3, .adHours = 3}, false},
      {"Diamonds", "diamonds_460", {.diamonds = 800}},
      {"Diamonds", "diamonds_460", {.diamonds = 460}},
      {"Diamonds", "diamonds_200", {.diamonds = 200}},
      {"Diamonds", "diamonds_1000", {.diamonds = 1000}},
      {"Hearts", "hearts_40", {.hearts = 40}},
      {"Hearts", "hearts_90", {.hearts = 90}},
      {"Hearts", "unlimited_hearts", {.heartHours = 24}},
      {"Revives", "revives_30", {.revives = 30}},
      {"Revives", "revives_50", {.revives = 50}},
      {"Revives", "revives_70", {.revives = 70}},
      {"Revives", "unlimited_revives", {.reviveHours = 1}},
      {"Hearts", "remove_ads", {}, false},
  };
  Shopper player;
  player.Arrive();
  player.Presses({"List/Diamond", "diamonds_200/Get", "Cancel"});
  // Cancelling leaves the balance at 0 and the first-time forms in place: x2000 is still on show
  // here, and becomes x1000 once the loop has bought diamonds.
  EXPECT_EQ(Profile().Diamond(), 0);
  EXPECT_TRUE(Player::ShowsText("x2000"));

  for (const Case& each : cases) {
    SCOPED_TRACE(each.offer);
    const auto before = Holdings::Now();
    player.Presses({each.tab});
    player.TakeOffer(each.offer + "/Get");
    // Unlimited periods add up. The package leaves 3 heart hours, so unlimited_hearts brings them
    // to 27, a gain of 24; a period that started afresh would gain only 21.
    EXPECT_EQ(before.Gain(), each.gain);
    if (each.received) player.Presses({"OK"});
  }
  // The last offer changes none of the counts in Holdings, so this flag is checked for it instead.
  EXPECT_TRUE(Game().RemovePopAds());
  player.Presses({"Diamonds"});
  EXPECT_TRUE(Player::ShowsText("x1000"));
}

TEST(ItemShop, GivesAGiftOnEachTabForAnAd) {
  Shopper player;
  player.Arrive();
  player.Presses({"List/Diamond"});
  for (const char* tab : {"Diamonds", "Hearts", "Revives"}) {
    player.Presses({tab});
    player.Watch("AdGift/Free");
  }
  // These are totals and not gains, so they include the hearts and revives that the player starts
  // with.
  EXPECT_EQ(Holdings::Now(), (Holdings{.diamonds = 20, .hearts = 25, .revives = 6}));
  EXPECT_TRUE(Game().isFirstPurchase());
}

TEST(Vip, LastsSevenDaysAndTakesItsGiftsBack) {
  const TempFolder folder;
  // Opens the same save folder with the clock moved on by `day`. Each run makes a new Shopper, so
  // whatever it finds of an earlier day has come through the folder.
  const auto runOnDay = [&](double day, const std::function<void(Shopper&)>& play) {
    RunApart([&] {
      PlayerOptions options = PlayerOptions::In(folder);
      options.now = options.now.AddDays(day);
      Shopper player(options);
      player.Arrive();
      play(player);
    });
  };
  const auto expectStages = [](bool open) {
    using enum Stage::UnlockType;
    constexpr int kDiamondStage = 6;
    for (const int id : {FirstStageOf(VIP), FirstStageOf(AD), kDiamondStage})
      EXPECT_EQ(Unlocked(id), open) << id;
  };

  runOnDay(0, [&](Shopper& player) {
    Game().EnergyUP(-10);
    player.PressOnStage(FirstStageOf(Stage::UnlockType::VIP), "VIP");
    player.TakeOffer("Panel/Get");
    player.Presses({"OK", "StoreTab"});
    player.PressInList("Royal Orb/Having/Equipped");
    expectStages(true);
    // 70 of these belong to VIP: after its end only 2 are left.
    EXPECT_EQ(Profile().Resurrection(), 72);
    player.Skip(600);
    player.Wait(0.5);
    // The -10 above left 5 of 15 hearts, and ten minutes later the count must not have moved.
    EXPECT_EQ(Game().Energy(), 5);

    Panels().infiniteRevivePopupPanel->SetActive(true);
    player.Wait(0.3);
    player.TakeOffer("Panel/Get");
    EXPECT_FALSE(Panels().infiniteRevivePopupPanel->ActiveSelf());
  });
  // A tenth of a day is 2.4 hours, so this run and the next lie on either side of the end by far
  // more than the minutes that pass on day 0 before the purchase.
  runOnDay(6.9, [&](Shopper&) {
    expectStages(true);
    EXPECT_EQ(Profile().SelectedSkin(), "Royal Orb");
  });
  runOnDay(7.1, [&](Shopper& player) {
    EXPECT_FALSE(Game().IsVIP());
    expectStages(false);
    EXPECT_EQ(Profile().Resurrection(), 2);
    // The name has two spaces, and the comparison is exact.
    EXPECT_EQ(Profile().SelectedSkin(), "Shining  Dot");
    player.Presses({"StoreTab"});
    player.PressInList("Royal Orb/Money");
    EXPECT_TRUE(Player::Shown("pfb_VIPPanelRoot"));
  });
}

TEST(Store, SellsASkinOnlyForItsWholePriceAndDressesTheFigure) {
  Shopper player;
  // One diamond short of Comet's price of 200.
  player.Store().Set("Diamond", 199);
  player.Arrive();
  player.Presses({"StoreTab", "Comet/NoHaving/Diamond"});
  EXPECT_TRUE(Game().IsShowStorePanel());
  EXPECT_EQ(Profile().GetSkin("Comet"), 0);
  // The gift brings 20 diamonds, so 219 - 200 leaves the 19 expected below. The second press of
  // the pair must change nothing.
  player.Watch("AdGift/Free");
  player.Presses({"Close"});
  player.DoublePress("Comet/NoHaving/Diamond");
  EXPECT_EQ(Profile().Diamond(), 19);
  EXPECT_EQ(Profile().GetSkin("Comet"), 1);

  player.Watch("Little Bird/Free");
  player.Presses({"Little Bird/Having/Equipped", "HomeTab"});
  // These calls come outside any purchase, two of them with the id 99. The stage must still show
  // the skin that was equipped above.
  Game().UnlockSkinSuccess("99");
  Game().SelectSkinAndChangeUI(99);
  Game().BuySkinByAd();
  ASSERT_TRUE(PlayStage(player, 999, LoadType::Line));
  EXPECT_TRUE(Player::Shown("pfb_Skin2"));
}

TEST(Store, DressesTheFigureInASkinGotInEachWay) {
  struct Way {
    const char* name;
    int skin;
    // Must end with the skin equipped. Dialogs may stay open, as the loop closes them before it
    // goes to the home tab.
    std::function<void(Shopper&)> get;
    bool festival = false;
  };
  const Way ways[] = {
      {"diamonds", 1,
       [](Shopper& player) {
         Game().DiamondUP(200);
         player.Presses({"StoreTab", "Comet/NoHaving/Diamond", "Comet/Having/Equipped"});
       }},
      {"an ad", 4,
       [](Shopper& player) {
         player.Presses({"StoreTab"});
         player.PressInList("Melody/Free");
         player.SitThroughAd();
         player.PressInList("Melody/Having/Equipped");
       }},
      {"VIP", 10,
       [](Shopper& player) {
         player.Presses({"StoreTab", "ToVIP/Get"});
         player.TakeOffer("Panel/Get");
         player.Presses({"OK"});
         player.PressInList("Royal Orb/Having/Equipped");
       }},
      {"the sign-in", 7,
       [](Shopper& player) {
         // Six sign-ins, the last of them yesterday, make today's the seventh.
         Profile().SetSignInCount(6);
         Game().SetFinalSignInTime(DateTime::Now().AddDays(-1));
         Game().AddPopoutDailyRewardPanel();
         player.Wait(0.3);
         player.Presses({"ClaimSkin", "Equip"});
       }},
      {"snowflakes", 12,
       [](Shopper& player) {
         Game().UpdateSnowNum(150);
         player.Presses({"StoreTab"});
         player.PressInList("Snowman/NoHaving/Snow");
         player.Presses({"Gift3/BtnGet"});
         EXPECT_TRUE(player.ClosePopUps());
         player.PressInList("Snowman/Having/Equipped");
       },
       true},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    RunApart([&] {
      PlayerOptions options;
      if (way.festival) options.settings.festivalEnd = "2026-03-05";
      Shopper player(options);
      player.Arrive();
      way.get(player);
      EXPECT_EQ(Profile().SelectedSkin(), Game().GetSkin(way.skin)->name);
      EXPECT_TRUE(player.ClosePopUps());
      player.Presses({"HomeTab"});
      // A fatal failure leaves this lambda and not the loop, so the remaining ways are still
      // tried.
      ASSERT_TRUE(PlayStage(player, 999, LoadType::Line));
      EXPECT_TRUE(Player::Shown(fmt::format("pfb_Skin{}", way.skin)));
    });
  }
}

TEST(Rewards, AreShownOneAtATimeAndDoNotChangeWhatIsDoubled) {
  Shopper player;
  player.Arrive();
  Game().PushItemGetData4DoubleReward({ItemType::Diamond, 30});
  Game().GetItem({ItemType::Energy, 90}, true);
  Game().GetItem({ItemType::InfHeart, 2}, true);
  // Two gifts have been given by now, yet only one picture may be active.
  EXPECT_EQ(std::ranges::count_if(Panels().congratulationPanel->goods,
                                  [](const auto& picture) { return picture->ActiveSelf(); }),
            1);

  Game().GivenDoubleItem(nullptr, Game().PlayerItemPanelDiamondImageTransf());
  player.Wait(0.2);
  Game().Stage2MenuScene();
  player.Wait(2);
  // Twice the 30 that were pushed for doubling. The gifts shown in between must not take their
  // place, and the change of scene must not lose them.
  EXPECT_EQ(Profile().Diamond(), 60);
}

TEST(Missions, PayOnlyWhenFinishedAndOnlyOnce) {
  Shopper player;
  player.Store().Set("MissionProssagePlaySongs", 7);
  player.Store().Set("MissionProssageCups", 10);
  player.Store().Set("MissionGotCups", 1);
  player.Arrive();
  const auto before = Holdings::Now();
  player.Presses({"MissionsTab"});
  EXPECT_TRUE(Player::ShowsText("3/3"));
  for (const std::string name :
       {"PlaySongs", "PerfectTaps", "Welcome", "Crowns", "Cups", "Welcome"}) {
    // Press is used and not Presses because a missing button is no failure here: Cups is marked as
    // paid already, and Welcome comes round a second time.
    if (!player.Press(name + "/GetBonusButton")) continue;
    EXPECT_TRUE(player.ClosePopUps());
  }
  // A mission name that is not in the list must pay nothing and do no harm.
  Game().MissionProssageUP("Unknown", 1);
  EXPECT_EQ(before.Gain(), (Holdings{.diamonds = 100, .hearts = 5}));
  EXPECT_EQ(player.Store().GetInt("MissionGotWelcome"), 1);
}

}  // namespace
}  // namespace game
