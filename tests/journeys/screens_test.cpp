/*
 * Walks a running game through its screens once per supported language and stops at each under a
 * fixed name. A test builds a Tour from the language and a number of its own, brings the game to a
 * state by presses, direct calls or events, and names the object it expects to see there. The Tour
 * functions hold stretches of a route and share one running game, so each starts from the page and
 * the player data that the one before it left, and their order matters.
 */
#include "game/data/network_failure.h"
#include "game/economy/festival/buy_gift_panel.h"
#include "game/economy/festival/daily_task_panel.h"
#include "game/economy/rewards/welcome_back_panel.h"
#include "game/economy/shop/offers.h"
#include "game/economy/unlock/unlock_with_ad_tips_panel.h"
#include "game/home/stage_menu_panel.h"
#include "game/home/widgets/update_hint_panel.h"
#include "game/modes/pk/pk_panel.h"
#include "game/modes/pk/rival.h"
#include "game/services/toast.h"
#include "game/stage/stage_manager.h"
#include "game/stage_ui/load_stage_panel.h"
#include "journeys/result_screen.h"
#include "journeys/tour.h"
#include "platform/services.h"

namespace game {
namespace {

using namespace support;

constexpr const char* kHome = "pfb_NewHomePanel";
constexpr const char* kStart = "pfb_StartByWaitPlayerInputPanel";
constexpr const char* kRevive = "pfb_StagePanelRevivePanel";
constexpr const char* kResult = "pfb_GameOverPanel";

/// Each screen is opened anew in each language, since many texts are set only as it is shown.
class EveryScreen : public testing::TestWithParam<SystemLanguage> {};

INSTANTIATE_TEST_SUITE_P(In, EveryScreen,
                         testing::ValuesIn(SupportedLanguages().begin(),
                                           SupportedLanguages().end()),
                         [](const auto& test) { return LanguageName(test.param); });

/// Hits the targets that are still to come before `end`, in stage time.
void PlayUntil(Tour& tour, float end) {
  const StageReport stage = ReportStage().value();
  std::vector<float> taps = stage.taps;
  // Both bounds are kept, and targets the clock has already passed are dropped, as in a resumed
  // run. With the clock at 10 and `end` at 20, taps at 9, 10, 15, 20 and 21 leave 10, 15 and 20.
  std::erase_if(taps, [&](float tap) { return tap < stage.clock || tap > end; });
  TapAt(tour, taps);
}

void TourPages(Tour& tour) {
  tour.StopAlongList("home", kHome, 6);
  for (const char* list : {"list_favourites", "list_my_songs", "list_featured"}) {
    tour.Presses({list});
    tour.Stop(list, kHome);
  }
  tour.Presses({"StoreTab"});
  tour.StopAlongList("store", "pfb_StorePanelRoot", 3);
  tour.Presses({"MissionsTab"});
  tour.Stop("missions", "MissionsPanel");
}

void TourSettings(Tour& tour) {
  tour.Presses({"SettingsTab"});
  tour.Stop("settings", "pfb_SettingPanel");
  // `backs` says how many pages to leave after the stop. Information takes 0 because the privacy
  // and terms rows are pressed from within it: one back from privacy returns there, and the two
  // after terms leave the terms and then information itself.
  const auto open = [&](const char* row, int backs) {
    tour.Presses({row});
    tour.Stop(row, "pfb_SettingPanel");
    for (int i = 0; i < backs; ++i) tour.Back(), tour.Wait(0.3);
  };
  open("settings_language", 1);
  open("settings_about", 1);
  open("settings_information", 0);
  open("settings_privacy", 1);
  open("settings_terms", 2);
  tour.Presses({"settings_delay"});
  tour.Tap({540, 900});
  tour.Visit("delay", "pfb_NewMusicAdjustmentPanel");
  tour.PressInList("settings_backup");
  tour.Stop("backed-up", "Toast");
  tour.Wait(3);
  tour.Presses({"HomeTab"});
}

void TourShops(Tour& tour) {
  Game().ShowBuyDiamondPanel();
  tour.Visit("shop-diamonds", "DiamondPage");
  Game().ShowBuyEnergyPanel();
  tour.Visit("shop-hearts", "EnergyPage");
  Game().ShowBuyRevivePanel();
  tour.Visit("shop-revives", "RevivePage");
  Panels().infiniteRevivePopupPanel->SetActive(true);
  tour.Visit("unlimited-revives", "pfb_1HourInfiniteRevivePopupPanel");
  Panels().removeAdpopupPanel->SetActive(true);
  tour.Visit("no-ads", "pfb_RemoveAdPopupPanel");
  // The offer id doubles as the name of the stop, which tells the two sheets apart although both
  // are expected as OfferSheet.
  for (const std::string_view id : {offer::kPackage, offer::kUnlimitedHearts}) {
    PresentOffer(id);
    tour.Visit(id, "OfferSheet");
  }
  Panels().GetUnlockWithADTipsPanel()->Show(6, false);
  tour.Visit("short-of-diamonds", "pfb_UnlockWithADTipsPanel");
}

void TourRewards(Tour& tour) {
  Game().AddPopoutDailyRewardPanel();
  tour.Visit("daily-reward", "pfb_DailyRewardCanvas");
  // Six sign-ins already counted make the next reward the seventh day's, which has a skin to
  // claim. The count must be set before the panel is opened again.
  Profile().SetSignInCount(6);
  Game().AddPopoutDailyRewardPanel();
  tour.Stop("seventh-day", "ClaimSkin");
  tour.Presses({"ClaimSkin"});
  tour.Stop("new-skin", "Equip");
  tour.Presses({"Equip"});
  EXPECT_TRUE(tour.ClosePopUps());
  Game().ShowWelcomeBackPanel();
  tour.Visit("daily-offer", "pfb_UnlockWitchADStageDaily");
  Game().ShowOldUserComeBackPanel();
  tour.Visit("comeback", "pfb_OldUserComeBackPanel");
  Panels().welcomeBackPanel->Owner().SetActive(true);
  tour.Visit("welcome-back", "pfb_Welcome Back Panel");
  Game().ShowDoubleRewardPanel({ItemType::Diamond, 20});
  tour.Visit("double-reward", "pfb_DoubleRewardPanel");
  Game().GetItem({ItemType::RemoveAD, 1}, true);
  tour.Visit("item-received", "pfb_CongratulationPanel");

  Game().ShowLotteryPanel();
  tour.Stop("wheel", "pfb_Lottery_Panel");
  tour.Watch("First");
  tour.Stop("wheel-prize", "pfb_GetGift Panel");
  tour.Presses({"Claim"});
  tour.Visit("wheel-again", "pfb_Lottery_Panel");
}

void TourNotices(Tour& tour) {
  Panels().ShowPraisePanel();
  tour.Visit("rate", "pfb_PraisePanel");
  Instantiate<UpdateHintPanel>("pfb_UpdateHintPanel")->Show("Orvanta 1.1: ♪ × 12");
  tour.Visit("update", "pfb_UpdateHintPanel");
  EventHandler::ExecuteEvent(EventConst::ShowRewardAD, "tour", AdButton::NONE, "");
  tour.Stop("ad", "Clip", 1.5);
  tour.SitThroughAd();
  EventHandler::ExecuteEvent(EventConst::ShowInsAD, "tour");
  tour.Stop("pop-up-ad", "Interstitial", 1.5);
  EXPECT_TRUE(tour.ClosePopUps());
  // The longest of the toasts.
  ShowToast(1, "profile_recovered");
  tour.Stop("toast", "Toast");
  ShowNetworkFailureToast();
  tour.Stop("no-network", "IconToast");
  tour.Wait(5);
}

// Has to be the last leg of the menu tour, since the VIP status taken here stays. The songs, shop
// and settings after it are those of a VIP; run earlier, it would change the ordinary pages too,
// such as the settings list, which loses its ad removal row.
void TourVip(Tour& tour) {
  Game().ShowVipPanel(true, 0, "");
  tour.Visit("vip-offer", "pfb_VIPPanelRoot");
  PresentOffer(offer::kVip);
  tour.Stop("vip-sheet", "OfferSheet");
  tour.Presses({"Take offer"});
  tour.Visit("vip-granted", "pfb_VIPGETPanel");
  EXPECT_TRUE(tour.ClosePopUps());
  tour.Presses({"Tabs/VIP"});
  tour.Stop("vip-songs", kHome);
  Game().ShowBuyEnergyPanel();
  tour.Visit("vip-shop", "EnergyPage");
  tour.Presses({"SettingsTab"});
  tour.Stop("vip-settings", "pfb_SettingPanel");
}

TEST_P(EveryScreen, OfTheMenu) {
  Tour tour(GetParam(), 0);
  tour.ArriveAndChangeLanguage();
  // The legs share one signature, so the braced list deduces to function pointers. They run in
  // this order on the same Tour.
  for (const auto leg : {TourPages, TourSettings, TourShops, TourRewards, TourNotices, TourVip}) {
    leg(tour);
  }
}

TEST_P(EveryScreen, OfTheFestival) {
  PlayerOptions options;
  // The festival's end is among the settings that the Tour receives when it is built, so it must
  // be filled in before that.
  options.settings.festivalEnd = "2026-03-05";
  Tour tour(GetParam(), 100, options);
  tour.ArriveAndChangeLanguage();
  tour.StopAlongList("festival-home", kHome, 3);
  Game().ShowtoppopPanel();
  tour.Visit("festival-opens", "pfb_MainTopPanel");
  Game().ShowFestTippanel();
  tour.Visit("festival-rules", "pfb_FestTipPanel");
  Panels().mDailyTaskPanel->Show();
  tour.Visit("festival-tasks", "Task0");
  Game().SnowUP(60);
  tour.Stop("festival-song", "pfb_UnlockStagePanel", 1);
  EXPECT_TRUE(tour.ClosePopUps());
  Panels().mBuyGiftPanel->Show();
  tour.Visit("festival-gifts", "Gift0");
  Game().ShowFestRankPanel();
  tour.Visit("festival-ranking", "pfb_ChirFesRankTpsPanel");
  EventHandler::ExecuteEvent(EventConst::ShowRank);
  tour.Visit("leaderboards", "Leaderboards");
  tour.Presses({"StoreTab"});
  tour.StopAlongList("festival-store", "pfb_StorePanelRoot", 2);
  tour.Presses({"HomeTab"});

  ASSERT_TRUE(LoadStage(tour, 15, LoadType::Line, GameMode::Normal));
  tour.Stop("festival-start", kStart);
  ShowResult(tour, FailedRun());
  // The snow counts are set on the current stage before the finished run is shown, so that the
  // result opens with them and offers its DoubleSnowButton.
  Game().Currentstage()->snowStart = Game().Currentstage()->snowEnd = 7;
  ShowResult(tour, FinishedRun());
  tour.Stop("festival-result", "DoubleSnowButton");
}

// Shows made-up runs on the result screen instead of playing them, so a stage must be loaded. Ads
// stay switched off from the step without ads onwards, which the endless and own-song results
// therefore share.
void TourResults(Tour& tour) {
  const auto show = [&](const char* name, const RunResult& run) {
    ShowResult(tour, run);
    tour.Stop(name, kResult);
  };
  show("result-failed", FailedRun());
  RunResult run = FinishedRun();
  // A finished result does not have to recommend a stage, so it is shown again until one does, 20
  // times at most. The check comes first: once the recommendation is there, no further result
  // replaces it.
  for (int i = 0; i < 20 && !Player::Shown("RecommendedStage"); ++i) ShowResult(tour, run);
  tour.Stop("result-finished", "RecommendedStage");
  tour.Presses({"QuitButton"});
  tour.Stop("result-hint", "DoubleHint");

  run.roundCount = 0;
  for (const char* offers : {"Share&Lottery", "ADDiamond&InfiniteRevive", "3hPackage"}) {
    // Loads a text such as "best=Share&Lottery". It must precede the result, which picks its
    // buttons from the configuration as it is shown.
    Panels().gameOverPanel->LoadPopButtonConfig(fmt::format("best={}", offers));
    show("result-offers", run);
  }
  EXPECT_TRUE(tour.SetAds("none"));
  show("result-without-ads", run);
  StageManager::gameMode = GameMode::Endless;
  run.cupNum = 5;
  show("result-endless", run);
  // The mode is static and would outlive the endless result, so it goes back before the next one.
  // That one also takes a fresh run, without the cup and round counts changed above.
  StageManager::gameMode = GameMode::Normal;
  Game().ClipType = ClipType::DIY;
  show("result-own-song", FinishedRun());
}

TEST_P(EveryScreen, OfAStage) {
  PlayerOptions options;
  // The language comes from the settings here, not from a change made in the menu, because the
  // first stops are the logo and the loading panel, before any menu is reached.
  options.settings.language = LanguageName(GetParam());
  Tour tour(GetParam(), 200, options);
  // With these counters at zero the game takes this for a first launch and shows the welcome and
  // both guides. They must be written before the first stop lets the game run.
  for (const char* key : {"OpenGameCount", "GuideLine", "GuideSnake"}) tour.Store().Set(key, 0);
  tour.Stop("logo", "pfb_Logo", 0.8);
  tour.Stop("start-up", "pfb_LoadPanel", 0.1);
  tour.Stop("welcome", "pfb_GuidePanel", 1.5);
  tour.Presses({"pfb_GuidePanel/Play"});
  tour.Stop("guide-line", "Guide");
  tour.Presses({"CloseGuide"});
  tour.Stop("start", kStart);

  Panels().loadStagePanel->Show(false, 3);
  Panels().loadStagePanel->ShowTips();
  tour.Stop("loading", "pfb_LoadStagePanel");
  Panels().loadStagePanel->Hide();
  Game().Stage2MenuScene();
  ASSERT_TRUE(tour.ClosePopUps());

  // With the chooser on, a click on play opens it instead of going straight to the stage; endless
  // starts switched off, so the first press below turns it on and brings its hint.
  Profile().SetChooseMode(1);
  Profile().SetDefaultEndless(0);
  Game().OnMenuSceneClickPlay(3, true, "PLAY");
  tour.Stop("chooser", "pfb_DIYChooseMapPanel");
  tour.Presses({"Endless/Switch"});
  tour.Visit("endless-hint", "EndlessHint");
  // The second press on the switch turns endless off again. Snake is then chosen because its guide
  // has not been seen yet.
  tour.Presses({"Endless/Switch", "Options/Snake", "StartPlay"});
  tour.Stop("guide-snake", "Guide");

  ASSERT_TRUE(ResumeStage(tour));
  // Taps the way through the first 40% of the time to the last target: if that one is at 50, the
  // taps end at 20.
  PlayUntil(tour, ReportStage()->taps.back() * 0.4f);
  tour.Stop("playing", "pfb_StagePanelUpdateCanvas", 0.1);
  ASSERT_TRUE(tour.Press("PauseButton"));
  tour.Stop("paused", "pfb_StagePanelPausePanel");
  // Going back resumes the run. As no more taps follow, it soon fails and the revive panel comes
  // up.
  tour.Back();
  tour.Stop("revive", kRevive, 1.1);
  tour.Presses({"ContinueButtonSmall"});
  tour.Stop("revived", "pfb_ContinueWherePlayerInputPanel");
  // Without revives and without an ad to watch, diamonds are what is left to continue with. Both
  // are set before the run resumes, as its next failure opens the panel.
  Profile().SetResurrection(0);
  ASSERT_TRUE(tour.SetAds("none"));
  ASSERT_TRUE(ResumeStage(tour));
  tour.Stop("revive-for-diamonds", "ContinueByDiamondButton", 1.1);
  ASSERT_TRUE(tour.SetAds("ready"));
  tour.Back();

  EventHandler::ExecuteEvent(EventConst::PlayEndlssAnim, std::function<void()>(), 1, 1.f);
  // The result panel came up when the revive was declined; it is switched off so that it does not
  // cover the round announcement.
  Panels().gameOverPanel->Owner().SetActive(false);
  tour.Stop("next-round", "Round");
  tour.Wait(1.5);
  TourResults(tour);
  Panels().ShowUnlockStagePanel(
      {{"Greensleeves", "Traditional", 1, {}, 5}, {"Canon", "Pachelbel", 2, {}, 5}});
  tour.Stop("level-up", "pfb_UnlockStagePanel", 1);
}

TEST_P(EveryScreen, OfADuel) {
  Tour tour(GetParam(), 300);
  tour.ArriveAndChangeLanguage();
  tour.SetNetwork(platform::Reachability::LocalArea);
  PKPanel& page = *Panels().stageMenuPanel->GetPKPanel();
  // Several phases of a duel share pfb_PKPanel, so the object's name alone could not tell matching
  // from ready. The panel's own state is awaited first; if it never comes, the failure is recorded
  // and the tour still goes on.
  const auto stopIn = [&](const char* name, PKPanel::State state) {
    EXPECT_TRUE(tour.WaitFor([&] { return page.state == state; }));
    tour.Stop(name, "pfb_PKPanel");
  };
  tour.Presses({"PKTab"});
  stopIn("duel", PKPanel::State::Main);
  tour.Presses({"Match"});
  stopIn("duel-matching", PKPanel::State::Matching);
  stopIn("duel-ready", PKPanel::State::MatchSuccess);
  tour.Stop("duel-countdown", "pfb_StartByTimeCountPanel");
  // The countdown must be over before the taps are timed, since the stage clock has to be running.
  ASSERT_TRUE(tour.WaitFor([] { return StageManager::Instance()->moving; }));
  // Hits the targets in the first 22% of the clip, up to 22 seconds of a 100 second one, and then
  // stops. The run fails there and the page goes on to wait for the opponent.
  PlayUntil(tour, StageManager::Instance()->clipLengh * 0.22f);
  tour.Stop("duel-playing", "pfb_PKStagePanelUpdateCanvas", 0.1);
  stopIn("duel-waiting", PKPanel::State::GameOverWait);
  page.ShowPanel_GameOverWaitOtherPlayers(5000, 0);
  tour.Presses({"Result/Back"});
  tour.Stop("duel-leaving", "pfb_PKMessagePanel");
  tour.Presses({"Quit"});
  // Leaving does not end the duel. The test stays in the menu until `red` turns active, and then
  // finds the duel in the history with its PlayAgain button.
  ASSERT_TRUE(tour.WaitFor([&] { return page.red->ActiveSelf(); }));
  ASSERT_TRUE(tour.ClosePopUps());
  tour.Presses({"PKTab"});
  tour.Stop("duel-history", "PlayAgain");

  tour.Presses({"PlayAgain"});
  // No tap is made in this second duel, so it is lost by itself.
  ASSERT_TRUE(tour.Until("pfb_StartByTimeCountPanel"));
  tour.Stop("duel-lost", "Lose", 1.5);
  // The same page is turned from lost to won by hand; the loser's node goes first so that the two
  // do not lie over each other.
  page.loserNode->SetActive(false);
  page.ShowPKResult(true);
  tour.Stop("duel-won", "Win", 1.5);
  Game().ShowPKNetErrorPanel();
  tour.Stop("duel-cut-off", "NetError");
}

TEST_P(EveryScreen, OfOnesOwnMusic) {
  // Declared before the Tour and so destroyed after it: the folder outlasts the game that reads
  // it.
  const TempFolder music;
  PlayerOptions options;
  options.settings.music = music.Path();
  Tour tour(GetParam(), 400, options);
  tour.ArriveAndChangeLanguage();
  Game().DIYShowLocalClipList();
  tour.Visit("no-songs", "NoSongs");

  // The list goes by file names, so empty files will do: a short name, a long one and one outside
  // the Latin script. The list is opened again afterwards because it was first read while the
  // folder was empty.
  for (const char* name : {"Night Drive", "A song with a name that goes on and on", "夜の歌"}) {
    ASSERT_TRUE(WriteFile(music / fmt::format("{}.mp3", name), ""));
  }
  Game().DIYShowLocalClipList();
  tour.Wait(0.5);
  tour.Presses({"ClipB"});
  tour.Stop("own-songs", "pfb_LocalMusic");
  Game().LoadDIYStagePanelEnable(true);
  tour.Stop("finding-the-beat", "pfb_LoadDIYStagePanel");
  Game().LoadDIYStagePanelEnable(false);
  tour.Back();

  // Adds the finished stage by event, with no song analysed. The id -7 is the handle by which its
  // play button is found below.
  EventHandler::ExecuteEvent(EventConst::AddDIYStageAndUpdateUI, -7, "Night Drive", 5, "a.mp3",
                             "a");
  tour.Presses({"list_my_songs"});
  tour.Stop("own-stages", "pfb_StageButtonDIY");
  tour.PressOnStage(-7, "Play");
  tour.Stop("own-chooser", "pfb_DIYChooseMapPanel");
}

}  // namespace
}  // namespace game
