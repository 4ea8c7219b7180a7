/*
 * Walks the home page as a returning player: its tabs, song lists, item bar, previews, hot row and
 * the ways into a stage. HomePage turns the wheel to a stage's row and presses controls there, and
 * the tests then read the name of the row's button, which is that of its prefab and so tells how
 * the stage is locked. A change of state swaps the button for one from another pool, so several
 * tests check that rows, pools and listeners stay in step. Events sent by the game are read with
 * Sent or TakeEvents, which empty the list each time.
 */
#include <gmock/gmock.h>

#include "game/ads/ads_manager.h"
#include "game/core/events/event_const.h"
#include "game/core/events/event_handler.h"
#include "game/data/cloud_save/save_merging.h"
#include "game/home/list/stage_group_ui.h"
#include "game/home/player_item_panel.h"
#include "game/home/widgets/update_hint_panel.h"
#include "game/localization/simple_localization.h"
#include "home_page.h"
#include "support/stage_play.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Stages of content/stages.txt. Monday's hot stage is 28, Sunday's 43 and Tuesday's 6.
constexpr int kFree = 3, kOtherFree = 12, kCrown = 1, kAd = 43, kVip = 20, kBuy = 6, kDearBuy = 11,
              kSnow = 15;

// Fixes the weekday and with it the hot stage: day 1 is a Sunday, which gives kAd, and day 3 a
// Tuesday, which gives kBuy.
support::PlayerOptions OnDay(int dayOfMarch) { return {.now = {2026, 3, dayOfMarch, 10, 0, 0}}; }

// Needs a hot row, for HotRow gives null when no stage can be hot. It reads the row itself, so it
// also works while another list hides that row.
std::string HotButton() { return HomePage::Home().HotRow()->stageButtonUI->Owner().Name(); }

TEST(Home, EachTabShowsItsPageAlone) {
  HomePage player;
  const std::pair<const char*, const char*> tabs[] = {{"StoreTab", "pfb_StorePanelRoot"},
                                                      {"MissionsTab", "MissionsPanel"},
                                                      {"PKTab", "pfb_PKPanel"},
                                                      {"SettingsTab", "pfb_SettingPanel"},
                                                      {"HomeTab", "pfb_NewHomePanel"}};
  // HomeTab comes last, so the back key below is pressed on the home page.
  for (const auto& [tab, page] : tabs) {
    ASSERT_TRUE(player.Press(tab));
    player.Wait(0.3);
    for (const auto& [other, otherPage] : tabs) {
      EXPECT_EQ(player.Shown(otherPage) != nullptr, other == tab) << tab << " and " << otherPage;
    }
  }

  // The second press comes 0.6 seconds after the first and only asks again. The third follows it
  // at once and quits.
  player.Back();
  player.Wait(0.6);
  player.Back();
  EXPECT_TRUE(player.ShowsText("Press again to quit"));
  EXPECT_FALSE(Loop::QuitRequested());
  player.Back();
  EXPECT_EQ(Loop::QuitRequested(), 0);
}

TEST(Home, ListsKeepTheirPlacesAndFavouritesComeAndGo) {
  HomePage player;
  ASSERT_TRUE(player.PressOn(kFree, "Favourite"));
  ASSERT_TRUE(player.PressOn(kOtherFree, "Favourite"));
  // Moves the list away from its top, so that the place compared at the end is not simply the
  // starting one.
  player.ScrollTo(kBuy);
  const std::string place = player.List().GetAllPagePos();

  ASSERT_TRUE(player.Press("Tabs/VIP"));
  EXPECT_THAT(player.Listed(), ElementsAre(kVip, 21));
  ASSERT_TRUE(player.Press("list_featured"));
  EXPECT_EQ(player.Listed(), player.Game().stageConfig->hotIDList);
  ASSERT_TRUE(player.Press("list_my_songs"));
  EXPECT_THAT(player.Listed(), IsEmpty());
  ASSERT_TRUE(player.Press("list_favourites"));
  // The latest favourite stands first: kFree was added before kOtherFree.
  EXPECT_THAT(player.Listed(), ElementsAre(kOtherFree, kFree));
  EXPECT_FALSE(player.Shown("pfb_StageButtonUnlockedHot"));

  ASSERT_TRUE(player.PressOn(kOtherFree, "Favourite"));
  EXPECT_THAT(player.Listed(), ElementsAre(kFree));
  EXPECT_FALSE(player.ShowsText("Minuet"));

  // Another screen changes the favourites while the page is hidden, and names bad ones too.
  ASSERT_TRUE(player.Press("StoreTab"));
  // The repeated id must give one row and the unknown one none. The list is brought up to date by
  // the time the home tab is back.
  for (const int id : {kOtherFree, kOtherFree, 12345}) {
    EventHandler::ExecuteEvent(EventConst::ChangeCollectState, id, true);
  }
  EventHandler::ExecuteEvent(EventConst::ChangeCollectState, kFree, false);
  ASSERT_TRUE(player.Press("HomeTab"));
  EXPECT_THAT(player.Listed(), ElementsAre(kOtherFree));
  EXPECT_TRUE(player.ShowsText("Minuet"));
  EXPECT_FALSE(player.ShowsText("Ode to Joy"));

  ASSERT_TRUE(player.Press("list_all"));
  EXPECT_EQ(player.List().GetAllPagePos(), place);
}

TEST(Home, TheItemBarHasThreeWideSlotsAndFourNarrowOnesFromTheFirstCup) {
  HomePage player;
  const PlayerItemPanel& bar = *player.Game().uiManager->playerItemPanel;
  struct Cells {
    float width, gap, plusX;
  };
  // Three wide slots take 3 x 270 + 2 x 89.7 = 989.4 and four narrow ones 4 x 200 + 3 x 66.2 =
  // 998.6, so both forms fill about the same width.
  const Cells wide{270, 89.7f, 104}, narrow{200, 66.2f, 82};
  const auto expectBar = [&](std::vector<std::string> slots, const Cells& cells) {
    std::vector<std::string> shown;
    std::optional<Rect> last;
    for (const auto& slot : bar.itemList) {
      if (!slot->ActiveInHierarchy()) continue;
      shown.push_back(slot->Name());
      const Rect rect = RectTransform::Of(*slot).ScreenRect();
      EXPECT_NEAR(rect.Width(), cells.width, 0.01) << slot->Name();
      // The gap runs from the right edge of the last visible slot, so a hidden slot between two
      // others leaves no hole. The first visible slot has nothing to be measured against.
      if (last) EXPECT_NEAR(rect.min.x - last->max.x, cells.gap, 0.01) << slot->Name();
      last = rect;
    }
    EXPECT_EQ(shown, slots);
    // Covers the plus signs of hidden slots too, which must have the right place when their slot
    // appears.
    for (const auto& plus : bar.addIconArray) EXPECT_EQ(plus->LocalPosition().x, cells.plusX);
  };

  expectBar({"Crown", "Energy", "Diamond"}, wide);
  // A restored save brings the first cup while the bar is up.
  EventHandler::ExecuteEvent(EventConst::OnSaveLoaded, SplitSaveText("Cup3\t1\n"));
  expectBar({"Crown", "Cup", "Energy", "Diamond"}, narrow);
  // The buy panels, as the stages, show the revives in place of the crowns and cups.
  player.Game().ShowBuyEnergyPanel();
  expectBar({"Energy", "Diamond", "Resurrection"}, wide);
  player.Game().CloseBuyItemPanel();
  // The cup is still owned, so the bar returns to four slots and not to the three it began with.
  expectBar({"Crown", "Cup", "Energy", "Diamond"}, narrow);
}

TEST(Home, ADragFromAButtonScrollsAndParkedButtonsAreDeaf) {
  HomePage player;
  // The control's point is in the engine's coordinates, while Drag takes those of the screen.
  const Vec2 play = player.FromEngine(player.FindControl("Card/Play")->point);
  player.Drag(play, play - Vec2(0, 500), 0.15);
  // Read at the moment of release, so the 300 required below come from the list's own momentum and
  // not from the finger.
  const float released = player.List().contentNode->AnchoredPosition().y;
  player.Wait(1);
  EXPECT_GT(player.List().contentNode->AnchoredPosition().y, released + 300);

  player.TakeEvents();
  for (auto* button : player.Home().Owner().GetAllInChildren<StageButtonUI>()) {
    // A button that is not initialised is parked in a pool. Clicking it directly skips the
    // question of what is under the finger, so the button itself must ignore the click.
    if (button->_inited()) continue;
    for (Button* control : button->Owner().GetAllInChildren<Button>()) control->Click();
  }
  EXPECT_THAT(player.TakeEvents(), IsEmpty());
  // Neither the drag that began on Play nor the parked buttons may start a stage, which would cost
  // one of the 15 hearts.
  EXPECT_EQ(player.Game().Energy(), 15);
}

TEST(Home, APreviewDownloadsPlaysAndHandsBack) {
  HomePage player;
  Facade& game = player.Game();
  // Exactly one of the two sources may sound, so both are asked.
  const auto menuSongPlays = [&] {
    return game.backgroundAudioSource->IsPlaying() && !game.tryListenSource->IsPlaying();
  };
  ASSERT_TRUE(menuSongPlays());

  player.SetNetwork(platform::Reachability::None);
  ASSERT_TRUE(player.PressOn(kBuy, "Preview"));
  // Without a network the preview gives up by itself: the id goes back to -1 and the menu's song
  // is heard again.
  EXPECT_TRUE(player.WaitFor([&] { return game.NowTryListenerBGMID() == -1; }));
  EXPECT_TRUE(menuSongPlays());

  player.SetNetwork(platform::Reachability::LocalArea);
  StageButtonUI& button = player.ScrollTo(kBuy);
  button.tryListenButton->Click();
  bool ringShown = false;
  ASSERT_TRUE(player.WaitFor([&] {
    // The ring is up only between the click and the first sound, so it is looked for on every turn
    // of the wait and remembered once seen.
    ringShown |= button.loadingCanvas->Enabled();
    return game.tryListenSource->IsPlaying();
  }));
  EXPECT_TRUE(ringShown);
  player.Wait(1);
  EXPECT_FALSE(game.backgroundAudioSource->IsPlaying());
  EXPECT_FALSE(button.loadingCanvas->Enabled());
  EXPECT_EQ(button.playStateImage->sprite, StageButtonUI::pauseSprite);
  // The preview starts at StartListenTime and has played for the one second waited above. The
  // tolerance covers the time until the wait noticed the start.
  EXPECT_NEAR(game.tryListenSource->Position(), game.GetStageByID(kBuy)->StartListenTime + 1, 0.1);

  // A second press on the same button ends the preview.
  ASSERT_TRUE(player.PressOn(kBuy, "Preview"));
  EXPECT_TRUE(menuSongPlays());
  EXPECT_EQ(button.playStateImage->sprite, StageButtonUI::playSprite);
}

TEST(Home, DiamondsUnlockARowAndTheHotRowInPlace) {
  HomePage player({{"Diamond", 300}}, OnDay(3));
  // 300 diamonds are too few for this stage, so the press leads to the panel with other ways and
  // takes nothing.
  ASSERT_TRUE(player.PressOn(kDearBuy, "Buy"));
  EXPECT_TRUE(player.Until("pfb_UnlockWithADTipsPanel", 1));
  player.Settle();

  EXPECT_EQ(HotButton(), "pfb_StageButtonUnlcokByDiamondHot");
  // The purchase replaces the very button that was pressed.
  player.Game().ToTop();
  // ScrollTo looks for a stage's last row and so never goes to the hot one, which is why the list
  // is sent to its top and the hot button pressed by its path.
  player.Wait(0.3);
  ASSERT_TRUE(player.Press("pfb_StageButtonUnlcokByDiamondHot/Card/Buy"));
  EXPECT_EQ(player.Game().playerData->Diamond(), 0);
  EXPECT_EQ(HotButton(), "pfb_StageButtonUnlockedHot");
  player.Wait(0.1);
  // The search takes in parked buttons as well. If the replaced button kept its `rec`, there would
  // be two.
  EXPECT_EQ(std::ranges::count_if(player.Home().Owner().GetAllInChildren<StageButtonUI>(),
                                  [](const StageButtonUI* button) { return button->rec; }),
            1);
  // The stage has an ordinary row besides the hot one, and a purchase in either must change both.
  const Handle<StageButtonUI> unlocked = player.ScrollTo(kBuy);
  EXPECT_EQ(unlocked->Owner().Name(), "pfb_StageButtonUnlocked");

  // A cloud save unlocks what is unlocked already.
  player.Game().UnlockStageBySaveDataLoad(kBuy);
  // The same button must still be there: an unlock that changes nothing must not swap it.
  EXPECT_EQ(player.RowOf(kBuy).stageButtonUI, unlocked);
  ASSERT_TRUE(player.PressOn(kBuy, "Play"));
  EXPECT_EQ(*player.Sent("NewPlay").value().Find("sid_lan"), "6_English");
  EXPECT_EQ(player.Game().Energy(), 14);
}

struct AdOffer {
  int stage;
  const char* button;
  // Whether the stage stays open afterwards. Try lets the player in once and leaves the stage
  // locked, while Free unlocks it.
  bool unlocks;
  bool festival = true;
  /// Locked crown stages are for sale as well.
  int newUnlock = 0;
};

class LockedStageAd : public testing::TestWithParam<AdOffer> {};

TEST_P(LockedStageAd, LeadsIntoTheStage) {
  // The names follow the order of AdOffer's fields, so a field added or moved there must be
  // matched here.
  const auto [stage, button, unlocks, festival, newUnlock] = GetParam();
  support::PlayerOptions options;
  if (festival) options.settings.festivalEnd = "2026-04-01";
  HomePage player({{"new_lockstage", newUnlock}}, options);
  // Left behind by an offer on the result screen.
  player.Game().unlockStageWithADInGameOverPanel = true;
  ASSERT_TRUE(player.PressOn(stage, button));
  ASSERT_TRUE(player.WaitFor([&] { return AdsManager::Instance().playing; }));
  // Dialogs may come up between the ad and the stage, so the wait closes whatever has a Close
  // button until a stage reports itself.
  ASSERT_TRUE(player.WaitFor([&] {
    if (player.FindControl("Close")) (void)player.Press("Close");
    return support::ReportStage().has_value();
  }));
  EXPECT_EQ(player.Game().NowStageID, stage);
  EXPECT_EQ(player.Game().GetStageByID(stage)->unlocked, unlocks);
}

// The festival decides about kSnow, which can be tried while it lasts and is opened for good by an
// ad without it. For kCrown the unlock scheme decides: 0 offers Try and 1 offers Free.
INSTANTIATE_TEST_SUITE_P(Home, LockedStageAd,
                         testing::Values(AdOffer{kCrown, "Try", false},
                                         AdOffer{kSnow, "Try", false}, AdOffer{kAd, "Free", true},
                                         AdOffer{kBuy, "Free", true},
                                         AdOffer{kSnow, "Free", true, false},
                                         AdOffer{kCrown, "Free", true, false, 1}));

TEST(Home, VipOpensEveryListAndItsEndLocksThemAgain) {
  // Stage 11, kDearBuy, is owned before VIP begins, and so it must be the one that stays open at
  // the end.
  HomePage player({{"StageUnlocked11", 1}}, OnDay(1));
  Facade& game = player.Game();
  ASSERT_TRUE(player.PressOn(kVip, "VIP"));
  EXPECT_TRUE(player.Until("pfb_VIPPanelRoot", 1));
  player.Settle();

  // One minute of unlimited hearts is over after the two minutes skipped below, so the icon can
  // then be owed only to VIP.
  game.UpdateExpirationTime4Heart(TimeSpan::FromMinutes(1).ticks);
  game.ShowVIPGETPanel();
  player.Settle();
  EXPECT_EQ(player.RowOf(kVip).stageButtonUI->Owner().Name(), "pfb_StageButtonUnlockedVIP");
  EXPECT_EQ(HotButton(), "pfb_StageButtonUnlockedHot");
  player.Skip(120);
  player.Wait(0.1);
  EXPECT_TRUE(game.uiManager->playerItemPanel->energyUnlimitedIcon->ActiveSelf());

  // A VIP may play any stage, but one of their own never becomes the menu's song.
  game.UpdateLastMusic(kBuy);
  EventHandler::ExecuteEvent(EventConst::AddDIYStageAndUpdateUI, -7, "Mine", 5, "mine.mp3", "mine");
  game.UpdateLastMusic(-7);
  EXPECT_EQ(game.GetLastMusicID(), kBuy);

  ASSERT_TRUE(player.Press("list_featured"));
  EXPECT_EQ(player.ButtonOf(kAd), "pfb_StageButtonUnlocked");
  // VIP ends while the featured list is up, so the hot row and the rows of the other lists must be
  // changed out of sight.
  game.CancelVIP();
  player.Settle();
  EXPECT_EQ(player.RowOf(kAd).stageButtonUI->Owner().Name(), "pfb_StageButtonUnlcokByAD");
  EXPECT_EQ(HotButton(), "pfb_StageButtonUnlcokByADHot");
  EXPECT_FALSE(player.Shown(HotButton()));
  EXPECT_EQ(game.GetLastMusicID(), 999);
  ASSERT_TRUE(player.Press("list_all"));
  EXPECT_EQ(player.ButtonOf(kVip), "pfb_StageButtonUnlcokByVIP");
  EXPECT_EQ(player.ButtonOf(kBuy), "pfb_StageButtonUnlcokByDiamond");
  EXPECT_EQ(player.ButtonOf(kDearBuy), "pfb_StageButtonUnlocked");
}

TEST(Home, OwnSongsJoinAndLeaveBothTheirLists) {
  HomePage player;
  ASSERT_TRUE(player.Press("StoreTab"));
  // Own songs have negative ids. They are added while the store is up, and the home tab then opens
  // on their list without a press on it.
  for (const int id : {-7, -8}) {
    EventHandler::ExecuteEvent(EventConst::AddDIYStageAndUpdateUI, id, fmt::format("Song {}", -id),
                               5, "song.mp3", "song");
  }
  ASSERT_TRUE(player.Press("HomeTab"));
  EXPECT_THAT(player.Listed(), ElementsAre(-7, -8));
  ASSERT_TRUE(player.PressOn(-7, "Favourite"));

  ASSERT_TRUE(player.Press("list_favourites"));
  // Taken after the song has become a favourite, when it has a row in both lists.
  const int listeners = EventHandler::ListenerCount();
  ASSERT_TRUE(player.PressOn(-7, "Delete"));
  // Its two rows, each with two listeners, are gone with their subscriptions.
  EXPECT_EQ(EventHandler::ListenerCount(), listeners - 2 * 2);
  EXPECT_THAT(player.Listed(), IsEmpty());
  EXPECT_FALSE(player.ShowsText("Song 7"));
  ASSERT_TRUE(player.Press("list_my_songs"));
  EXPECT_THAT(player.Listed(), ElementsAre(-8));

  ASSERT_TRUE(player.PressOn(-8, "Play"));
  ASSERT_TRUE(player.Until("pfb_DIYChooseMapPanel", 2));
  // The heart is taken at the press on Play, before a map has been chosen.
  EXPECT_EQ(player.Game().Energy(), 14);
  EXPECT_TRUE(player.Game().useEnergyPlay);
}

TEST(Home, TheHotRowFallsBackWhenTheDaysStageCannotBeHot) {
  HomePage player;
  StageConfig& config = *player.Game().stageConfig;
  const auto hotStageFor = [&](const char* entry) {
    // Every day gets the same entry, so the result does not depend on the weekday of the test's
    // clock.
    config.dailyHotStage.fill(entry);
    // Each call builds a page of its own, since the one on the screen has its hot row already. -1
    // stands for no hot row.
    const auto home = Instantiate<HomePanelStageButtonPool>("pfb_NewHomePanel");
    home->Init(config, Instantiate("MoreSongs", &home->contentNode->Owner()));
    return home->HotRow() ? home->HotRow()->id() : -1;
  };
  // Not a number, a stage that does not exist and the VIP stage 20 are all refused, and kAd takes
  // their place.
  for (const char* entry : {"", "soon", "12345", "20"}) EXPECT_EQ(hotStageFor(entry), kAd) << entry;
  // The fallbacks are taken away one by one: without kAd the row shows 999, and with no stages
  // listed there is no row.
  config.stagedic.erase(kAd);
  EXPECT_EQ(hotStageFor("20"), 999);
  config.stageList.clear();
  EXPECT_EQ(hotStageFor("20"), -1);
}

TEST(Home, UnknownSongsColoursAndLanguagesFallBack) {
  HomePage player;
  Facade& game = player.Game();
  game.StopMenuSceneBGM();
  // An unknown id must bring the menu back to the song of stage 999 and not leave it silent.
  game.ChangeBGMPlayState(12345, true);
  EXPECT_TRUE(game.backgroundAudioSource->IsPlaying());
  EXPECT_EQ(game.backgroundAudioSource->Clip(), game.GetClipByStageID(999, false));

  StageMenuPanel& menu = *game.uiManager->stageMenuPanel;
  const auto plateOf = [&](int colour) {
    menu.ChanggeTabColorFollowSceneColor(colour);
    return menu.hometab->Get<Image>()->sprite;
  };
  // Both ends of the range are tried; a colour outside it must give the plate of colour 0.
  for (const int colour : {-1, 99}) EXPECT_EQ(plateOf(colour), plateOf(0));

  game.playerData->SetLanguage("Elvish");
  EXPECT_EQ(StageGroupUI::ChanggeValue(), 1.8f);

  // An own song has no archive to fetch for a preview.
  EventHandler::ExecuteEvent(EventConst::AddDIYStageAndUpdateUI, -7, "Mine", 5, "mine.mp3", "mine");
  game.ChangeBGMPlayState(-7, false);
  EXPECT_FALSE(game.GetStageByID(-7)->isLoading);
  EXPECT_EQ(game.NowTryListenerBGMID(), -1);

  // Removes the fallback song itself, so this has to be the last step. With nothing left to play,
  // the call must leave the source silent.
  game.stageConfig->stagedic.erase(MenuMusic::kFallbackStageID);
  game.ChangeBGMPlayState(12345, true);
  EXPECT_FALSE(game.backgroundAudioSource->IsPlaying());
}

TEST(Home, APooledButtonShowsNothingOfItsLastStage) {
  HomePage player;
  Facade& game = player.Game();
  Object& content = player.Home().contentNode->Owner();
  // A copy, so that clearing the author leaves the game's own stage as it is. It has to outlive
  // the element made from it.
  Stage anonymous = *game.GetStageByID(kFree);
  anonymous.author.clear();
  EventHandler::ExecuteEvent(EventConst::AddDIYStageAndUpdateUI, -7, "Mine", 5, "mine.mp3", "mine");
  StageElement known(*game.GetStageByID(kOtherFree)), unknown(anonymous),
      own(*game.GetStageByID(-7));

  const auto authorAfter = [&](StageButtonPools::ButtonPool& pool, StageElement& first,
                               StageElement& second) {
    const Handle<StageButtonUI> button = pool.Allocate();
    button->InitUI(first, content, {}, "a");
    pool.Recycle(button);
    // The pool must hand back the very button just recycled; otherwise the text of the first stage
    // could not have been left on it and the check would prove nothing.
    EXPECT_EQ(pool.Allocate(), button);
    button->InitUI(second, content, {}, "a");
    // Read before the button goes back to the pool, since recycling may change it.
    const std::string author = button->authorText->GetText();
    pool.Recycle(button);
    return author;
  };
  EXPECT_EQ(authorAfter(*player.Home().unlockedUIPool, known, unknown), "");
  EXPECT_EQ(authorAfter(*player.Home().diyUIPool, own, own),
            SimpleLocalization::GetText("own_music_author"));
}

TEST(Home, ALateCoverLeavesTheRecordAlone) {
  HomePage player;
  Facade& game = player.Game();
  const Handle<Stage> slow = game.GetStageByID(kDearBuy), shown = game.GetStageByID(kFree);
  // The test needs one cover that has yet to load and one that is there already; with any other
  // start it would show nothing.
  ASSERT_TRUE(!slow->stageimage && shown->stageimage);
  game.uiManager->UpdatelastMusic(*slow);
  EXPECT_EQ(player.Home().CDMusicImage->sprite, StageButtonUI::defaultStageSprite);
  game.uiManager->UpdatelastMusic(*shown);
  // The cover of the first song arrives while the second is on the record. Only the stage may take
  // it, not the picture on show.
  ASSERT_TRUE(player.WaitFor([&] { return slow->stageimage != nullptr; }));
  EXPECT_EQ(player.Home().CDMusicImage->sprite, shown->stageimage);
}

TEST(Home, AnUnlockInAFestivalIsAnnouncedAndCanBePlayed) {
  support::PlayerOptions options;
  options.settings.festivalEnd = "2026-04-01";
  HomePage player({}, options);
  // 60 snowflakes are enough to open kSnow, as the played stage confirms below.
  player.Game().SnowUP(60);
  ASSERT_TRUE(player.Until("pfb_UnlockStagePanel", 1));
  EXPECT_FALSE(player.Press("PlayButton")) << "input waits for the celebration";
  player.Wait(0.8);
  ASSERT_TRUE(player.Press("ChatRoom"));
  // Sent takes all events away, so the next question sees only what was sent after this one.
  EXPECT_TRUE(player.Sent("Click_208_kakao"));
  ASSERT_TRUE(player.Press("PlayButton"));
  EXPECT_EQ(*player.Sent("NewPlay").value().Find("sid"), std::to_string(kSnow));
  EXPECT_FALSE(player.Shown("pfb_UnlockStagePanel"));
}

TEST(Home, AVersionTextWithoutATitleIsAllMessage) {
  HomePage player;
  const auto hint = Instantiate<UpdateHintPanel>("pfb_UpdateHintPanel");
  // The bar parts title and message. A later text without one replaces the message alone, so the
  // title of the first stays, and the last text leaves both as they are.
  for (const char* text : {"Title|First", "Second", ""}) hint->Show(text);
  EXPECT_EQ(hint->labelText->GetText(), "Title");
  EXPECT_EQ(hint->contentText->GetText(), "Second");
}

TEST(Home, TheSecondTabChangeOfALaterDayShowsOneInterstitial) {
  HomePage player;
  PlayerData& profile = *player.Game().playerData;
  // On the day of the install a change of tab is not even counted.
  player.Game().InstallTime = DateTime::Now();
  ASSERT_TRUE(player.Press("StoreTab"));
  EXPECT_EQ(profile.TabInsCount(), 0);

  player.Game().InstallTime = DateTime::Now().AddDays(-1);
  ASSERT_TRUE(player.Press("HomeTab"));
  EXPECT_FALSE(player.Sent("ADInsertTAB"));
  // The first change on a later day shows no ad and the second does. A change of list within the
  // home page counts as well as one of the main tabs.
  ASSERT_TRUE(player.Press("list_featured"));
  EXPECT_TRUE(player.WaitFor([] { return AdsManager::Instance().playing; }, 5));
  // -1 marks the interstitial as shown.
  EXPECT_EQ(profile.TabInsCount(), -1);
}

}  // namespace
}  // namespace game
