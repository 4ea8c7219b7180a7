/*
 * Opens stages with diamonds, ads, crowns and snowflakes, and checks what is opened, what is paid
 * and what is announced. Diamonds are spent, while crowns and snowflakes only have to reach a
 * number and are kept. Presses on the screen are mixed with direct calls and events, which repeat
 * a step after it has been done once and must then have no further effect. The crown tests depend
 * on Facade's lastunlockcrown, which each announcement changes for the next.
 */
#include <gmock/gmock.h>

#include "game/ads/ads_manager.h"
#include "game/economy/festival/daily_task_panel.h"
#include "game/economy/festival/festival_store.h"
#include "game/home/widgets/unlock_stage_panel.h"
#include "game/home/widgets/unlocked_stage_button.h"
#include "game/stage_ui/result/pop_button_ad_stage.h"
#include "journeys/economy/shopper.h"

namespace game {
namespace {

using namespace support;
using testing::ElementsAre;
using enum Stage::UnlockType;

// The end lies more than one day and less than four days after the players' clock starts. A
// journey can stay away for a day and still be in the festival, and three days more take it past
// the end.
PlayerOptions InFestival() {
  PlayerOptions options;
  options.settings.festivalEnd = "2026-03-05";
  return options;
}

TEST(Unlocks, DiamondsOrAnAdOpenAStage) {
  Shopper player;
  player.Arrive();
  const int stage = FirstStageOf(Buy);
  const int price = Game().GetStageByID(stage)->unlockDiamondNum;
  Game().DiamondUP(price - 1);
  player.PressOnStage(stage, "Buy");
  player.Presses({"pfb_UnlockWithADTipsPanel/Panel/Close"});
  EXPECT_FALSE(Unlocked(stage));

  // With the price - 1 from above this makes twice the price, so one purchase leaves exactly the
  // price. For a price of 300 that is 299 + 301 - 300 = 300. The direct call on the opened stage
  // must not take those as well.
  Game().DiamondUP(price + 1);
  player.PressOnStage(stage, "Buy");
  Game().TryBuyStageWithDiamond(stage, false);
  EXPECT_TRUE(Unlocked(stage));
  EXPECT_EQ(Profile().Diamond(), price);

  const int adStage = FirstStageOf(AD);
  player.PressOnStage(adStage, "Free");
  player.SitThroughAd();
  EXPECT_EQ(Profile().GetStageUnlocked(adStage), 1);
}

TEST(Unlocks, CrownsOpenTheNextStagesAndTheResultSellsAnother) {
  Shopper player;
  // Three crowns from another stage are too few for the first crown stage; those won by playing
  // 999 make up the rest.
  player.Store().Set("Crown3", 3);
  player.Store().Set("Diamond", 1000);
  player.Arrive();
  const int stage = FirstStageOf(Crown);
  EXPECT_FALSE(Unlocked(stage));
  ASSERT_TRUE(PlayStage(player, 999, LoadType::Line));
  TapAt(player, ReportStage()->taps);
  ASSERT_TRUE(player.Until("pfb_UnlockStagePanel"));
  EXPECT_TRUE(Unlocked(stage));
  // Empties the list of events, so that Sent counts only what the repeated call sends.
  player.TakeEvents();
  Game().TryUnlockStageWithCrown();
  EXPECT_EQ(player.Sent("levelup"), 0);

  player.Back();
  player.Settle();
  const auto before = Holdings::Now();
  // The assignment inside the call also points the shared stageID at the stage that is about to be
  // bought.
  const Stage& offered = *Game().GetStageByID(PopButtonADStage::stageID = FirstStageOf(Buy));
  Game().OnGameStageTryUnlcokDiamondStage(offered.id);
  player.Wait(0.7);
  EXPECT_TRUE(offered.unlocked);
  EXPECT_EQ(before.Gain(), (Holdings{.diamonds = -offered.unlockDiamondNum, .hearts = -1}));
}

/// The stages on the cards of the unlock pop-up, which has room for three.
std::vector<int> Announced() {
  std::vector<int> ids;
  // A hidden panel announces nothing, whatever its cards still hold.
  if (!Panels().UnlockStagePanelIsDisplay()) return ids;
  for (const auto& card : Panels().unlockStagePanel->stage) {
    if (card->Owner().ActiveSelf()) ids.push_back(card->id);
  }
  return ids;
}

TEST(Unlocks, CrownsAnnounceTheStagesOfTheirLastFiveButNotTheLastAnnouncedStepAgain) {
  Shopper player;
  player.Arrive();
  // In the menu the pop-up shows once the festival's has been seen.
  Profile().SetMainToppop(1);
  // Crown stages in the order of the list, and a Buy stage that names crowns too.
  const std::pair<int, int> crownsNeeded[] = {{1, 9},  {2, 10}, {4, 11}, {5, 12},
                                              {7, 13}, {8, 8},  {6, 12}};
  for (const auto& [id, crowns] : crownsNeeded) Game().GetStageByID(id)->unlockCrownNum = crowns;
  Game().UnlockStageBySaveDataLoad(1);
  // 3 + 3 + 3 + 3 + 1 = 13 crowns, so the last five steps are 9 to 13.
  for (const auto& [id, crowns] : {std::pair{999, 3}, {3, 3}, {12, 3}, {28, 3}, {1, 1}}) {
    EventHandler::ExecuteEvent(EventConst::UpdateProgressAndCrownAndCup, id, 100, crowns, 0);
  }
  ASSERT_EQ(Game().GetAllCrown(), 13);

  // 9 again though it is open, 11, 12 and 13, whose card there is no room for; not the 10 of
  // the last announcement, nor 8.
  Game().lastunlockcrown = 10;
  Game().TryUnlockStageWithCrown();
  EXPECT_THAT(Announced(), ElementsAre(1, 4, 5));
  // Stage 7 has no card, but it is opened and saved like the others.
  for (const int id : {4, 5, 7}) EXPECT_EQ(Profile().GetStageUnlocked(id), 1) << id;
  // Stage 2 is held back by the guard of 10, stage 8 lies below the lowest step of 9, and stage 6
  // is within the steps but is not a crown stage.
  for (const int id : {2, 8, 6}) EXPECT_FALSE(Unlocked(id)) << id;
  EXPECT_EQ(Game().lastunlockcrown, 9);

  // Each announcement holds back only the first step that it named, and lets the one before in.
  const std::pair<std::vector<int>, int> next[] = {{{2, 4, 5}, 10}, {{1, 4, 5}, 9}};
  // The guard of 9 drops stage 1 and lets 10 in, so the cards are 10, 11 and 12, and 10 becomes
  // the guard. That drops stage 2 and lets stage 1 back in, which makes the guard 9 again.
  for (const auto& [cards, guard] : next) {
    Game().HideStageUnlockPanel();
    Game().TryUnlockStageWithCrown();
    EXPECT_EQ(Announced(), cards);
    EXPECT_EQ(Game().lastunlockcrown, guard);
  }
}

TEST(Unlocks, TheShowcaseSkipsStagesThatTheTableLacks) {
  Shopper player;
  player.Arrive();
  Profile().SetMainToppop(1);
  for (const int id : {28, 12, 3}) {
    // The removals add up: two of the three stages are left after the first turn, one after the
    // second and none after the last, when the panel must not appear.
    Game().stageConfig->stagedic.erase(id);
    Game().HideStageUnlockPanel();
    Game().ShowUnlockPanelCallByFirstPlayLitterStar();
    EXPECT_EQ(Panels().UnlockStagePanelIsDisplay(), id != 3);
  }
}

TEST(Festival, TasksFillTheChestOnceADay) {
  Shopper player(InFestival());
  player.Arrive();
  // Three crowns finish their task, while four videos are one short of five.
  DayTaskStoreData::SetData(TaskData::kThreeCrowns, 3);
  DayTaskStoreData::SetData(TaskData::kVideos, 4);
  player.Presses({"DailyTasks"});
  // What the ad manager does when an ad cannot be started.
  AdsManager::Instance().playing = true;
  EventHandler::ExecuteEvent(EventConst::OnShowADFinish);
  AdsManager::Instance().OnOpenAdsFailed();
  // One task of three is finished. Had the failed ad counted as the fifth video, two would be.
  EXPECT_TRUE(Player::ShowsText("33%"));
  player.Watch("Video");
  player.Presses({"Task1/Share"});
  player.Wait(2.5);
  for (const char* task : {"Task0/Claim", "Task1/Claim", "Task2/Claim"}) player.DoublePress(task);
  EXPECT_EQ(Profile().SnowFlower(), 50);

  const auto before = Holdings::Now();
  player.Watch("chest_open");
  EventHandler::ExecuteEvent(EventConst::OnDailyTaskRewardAll);
  const Holdings prizes[] = {{.diamonds = 50}, {.revives = 3}, {.snow = 10}};
  // The chest gives one of three prizes, so the gain must equal one of them. A second payment, of
  // the same prize or another, would match none.
  EXPECT_EQ(std::ranges::count(prizes, before.Gain()), 1);
  EXPECT_FALSE(DayTaskStoreData::CanHasGet());

  EXPECT_TRUE(player.ClosePopUps());
  player.StayAway(kDay);
  EXPECT_TRUE(player.ClosePopUps());
  player.Presses({"DailyTasks"});
  EXPECT_TRUE(Player::ShowsText("0/5"));
  EXPECT_EQ(DayTaskStoreData::GetTotalReward(), 0);

  // With no tasks at all, the panel must not take the set for finished and show the open chest.
  DayTaskStoreData::mTaskDatas = {};
  Panels().mDailyTaskPanel->Initdatas();
  EXPECT_FALSE(Player::Shown("chest_open"));
}

TEST(Festival, SnowflakesOpenGiftsAndStagesWithoutBeingSpent) {
  Shopper player(InFestival());
  player.Store().Set("SnowFlower", 50);
  player.Arrive();
  const int stage = FirstStageOf(Fest_Ch);
  EXPECT_FALSE(Unlocked(stage));
  const auto before = Holdings::Now();
  player.Presses({"Gifts"});
  EXPECT_FALSE(player.Press("Gift2/BtnGet"));
  player.DoublePress("Gift1/BtnGet");
  player.Presses({"Gift0/BtnFree"});
  EXPECT_TRUE(Unlocked(stage));
  EXPECT_EQ(Game().lastunlockcrown, 0);
  // Snow rises from 50 to 60, which opens the stage. Nothing is taken off for Gift1, and its
  // second press adds nothing.
  EXPECT_EQ(before.Gain(), (Holdings{.revives = 10, .snow = 10}));
  EXPECT_TRUE(player.ClosePopUps());

  Game().UpdateSnowNum(150);
  player.StayAway(kDay);
  EXPECT_TRUE(player.ClosePopUps());
  player.Presses({"StoreTab"});
  player.PressInList("Snowman/NoHaving/Snow");
  // A day later the free gift can be had again, but Gift1 stays taken.
  EXPECT_TRUE(Player::FindControl("Gift0/BtnFree"));
  EXPECT_FALSE(Player::FindControl("Gift1/BtnGet"));
  player.Presses({"Gift3/BtnGet"});
  EXPECT_TRUE(player.ClosePopUps());

  // Afterwards the skin that was taken stays, and the other is sold for diamonds.
  player.StayAway(3 * kDay);
  EXPECT_TRUE(player.ClosePopUps());
  Game().DiamondUP(500);
  player.Presses({"StoreTab"});
  player.PressInList("Ice Crystal/NoHaving/Diamond");
  EXPECT_EQ(Profile().Diamond(), 0);
  EXPECT_EQ(Profile().GetSkin("Snowman") + Profile().GetSkin("Ice Crystal"), 2);
}

}  // namespace
}  // namespace game
