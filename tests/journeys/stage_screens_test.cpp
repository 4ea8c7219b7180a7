/*
 * Plays through the result, revive, pause, chooser and loading screens with a simulated player and
 * checks what a press shows, charges and reports. The fixture holds one player per test; its
 * helpers press controls by name, tap one spot repeatedly, or hit the targets up to a share of the
 * stage, after which the figure dies for want of taps. Most tests call StartAsRegular first, bring
 * up a screen by playing or through ShowResult, and then act. Balances and events are read or
 * emptied shortly before the action, so that the way there does not count.
 */
#include <gmock/gmock.h>

#include "game/core/events/event_const.h"
#include "game/core/events/event_handler.h"
#include "game/core/shortcuts.h"
#include "game/data/stage.h"
#include "game/stage/stage_manager.h"
#include "game/stage_ui/diy_choose_map_panel.h"
#include "game/stage_ui/load_stage_panel.h"
#include "game/stage_ui/result/pop_button_ad_stage.h"
#include "game/stage_ui/revive_panel.h"
#include "journeys/result_screen.h"
#include "support/cloud_servers.h"

namespace support {
namespace {

using namespace game;
using namespace testing;
using State = StageReport::State;

constexpr const char* kResult = "pfb_GameOverPanel";
constexpr const char* kRevive = "pfb_StagePanelRevivePanel";
constexpr const char* kStart = "pfb_StartByWaitPlayerInputPanel";

class StageScreens : public Test {
 protected:
  void StartAsRegular() {
    player.SkipFirstRun();
    player.Store().Set("OldUserShowIns", 0);
    ASSERT_TRUE(player.Menu());
    ASSERT_TRUE(player.ClosePopUps());
  }

  /// Presses a control once it can be reached.
  void Press(const char* control) {
    player.WaitFor([&] { return Player::FindControl(control).has_value(); }, 20);
    ASSERT_TRUE(player.Press(control));
  }

  /// Taps a control's place several times with no frame between the taps, and again while whatever
  /// it began is under way.
  void Hammer(const char* name) {
    // Found once, before the first tap, so the later taps land on the same point even when the
    // button has gone or another panel covers it.
    const auto control = Player::FindControl(name);
    ASSERT_TRUE(control) << name;
    SimulatedMachine& machine = player.Machine();
    for (int burst = 0; burst < 2; ++burst) {
      for (int tap = 0; tap < 2; ++tap) {
        // Press and release carry the same time and no frame runs until the Wait below, so both
        // taps of a burst are queued before the game can react to the first.
        machine.Post({InputEvent::Kind::Press, machine.Now(), control->point});
        machine.Post({InputEvent::Kind::Release, machine.Now(), control->point});
      }
      // At 30 frames a second this is four or five frames, so the second burst arrives after the
      // first has been handled. That makes four taps in all.
      player.Wait(0.15);
    }
  }

  /// Hits the targets that are still to come, up to that share of the stage.
  void PlayUpTo(float share) {
    const StageReport stage = *ReportStage();
    std::vector<float> taps = stage.taps;
    // Keeps the targets from the clock on, up to the share of the last target's time: with the
    // last at 40 s, 0.45 keeps those up to 18 s. The limit is read from `stage.taps`, because
    // erase_if moves the elements of `taps` while it runs.
    std::erase_if(taps, [&](float t) { return t < stage.clock || t > stage.taps.back() * share; });
    TapAt(player, taps);
  }

  // Counts what has been sent since the last TakeEvents and uses it up, so a test empties the
  // record before the action and asks about it once afterwards.
  int Sent(std::string_view name) {
    return std::ranges::count(player.TakeEvents(), name, &SentEvent::name);
  }

  Player player{{.fps = 30}};
};

TEST_F(StageScreens, ANewPlayerGetsFromTheFirstStartBackHomeByTapsAlone) {
  ASSERT_TRUE(player.Menu());
  Press("pfb_GuidePanel/Play");
  ASSERT_TRUE(player.Until("Guide"));
  const Handle<VideoPlayer> video = Panels().startByWaitPlayerInputPanel->lineGuide;
  const float before = video->Position();
  player.Wait(1);
  EXPECT_NEAR(video->Position() - before, 0.6, 0.05);
  player.Tap({540, 900});
  EXPECT_EQ(ReportStage()->state, State::Ready);
  Press("CloseGuide");
  Press("TapArea");
  PlayUpTo(1);

  ASSERT_TRUE(player.Until(kResult));
  const GameOverPanel& result = *Panels().gameOverPanel;
  player.Wait(1.6);
  const int half = ReportStage()->score / 2;
  EXPECT_NEAR(*ParseInt(result.textScore->GetText()), half, 150);
  Press("pfb_UnlockStagePanel/Panel/Close");
  EXPECT_EQ(result.textScore->GetText(), std::to_string(ReportStage()->score));
  for (const auto& crown : result.crownImage) EXPECT_TRUE(Ui::IsShown(crown->Owner()));

  Press("SideNextButton");
  ASSERT_TRUE(player.Until(kStart));
  EXPECT_EQ(Game().NowStageID, 3);
  EXPECT_FALSE(Player::Shown("Guide"));
  Press("TapArea");
  PlayUpTo(0.45f);

  // Revives, diamonds and hearts in that order, read afresh at each call. The expectations below
  // all start from the first reading, so by the third continue three hearts have gone in total.
  const auto purse = [] {
    return std::array{Profile().Resurrection(), Profile().Diamond(), Profile().Energy()};
  };
  Game().DiamondUP(200);
  const auto [revives, diamonds, hearts] = purse();
  Press("ContinueButtonSmall");
  Press("pfb_ContinueWherePlayerInputPanel/TapArea");
  EXPECT_THAT(purse(), ElementsAre(revives - 1, diamonds, hearts - 1));

  // No taps follow a continue, so the figure dies again and Press waits for the next revive panel.
  Press("ContinueByRewardButton");
  Press("pfb_ContinueWherePlayerInputPanel/TapArea");
  EXPECT_THAT(purse(), ElementsAre(revives - 1, diamonds, hearts - 2));

  // Skipping the advert earns no continue, and the panel must still offer the diamonds.
  Press("ContinueByRewardButton");
  Press("Rewarded/Skip");
  Press("ContinueByDiamondButton");
  Press("pfb_ContinueWherePlayerInputPanel/TapArea");
  EXPECT_THAT(purse(), ElementsAre(revives - 1, diamonds - 200, hearts - 3));

  Press("PauseButton");
  EXPECT_EQ(ReportStage()->state, State::Paused);
  Press("QuitButton");
  // The fifth play of a first launch.
  Press("Interstitial/Close");
  ASSERT_TRUE(player.Until(kResult));
  EXPECT_FALSE(Player::Shown(kRevive));
  player.Wait(1);
  Press("QuitButton");
  ASSERT_TRUE(Player::Shown("DoubleHint"));
  Press("QuitButton");
  player.Wait(0.5);
  EXPECT_EQ(Scenes::ActiveName(), "Menu");
  EXPECT_TRUE(player.ClosePopUps());
}

/// The names of the result screen's controls, none of which may overlap, nor any of its texts.
std::vector<std::string> ResultControls() {
  // Takes its list by value because it drops whatever lies outside the result panel, then compares
  // each pair once: four things make six comparisons. Returns the names that are left.
  const auto apart = [](auto things) {
    std::erase_if(things, [](auto& t) { return !t.object->FullPath().starts_with(kResult); });
    std::vector<std::string> names;
    for (auto a = things.begin(); a != things.end(); ++a) {
      names.push_back(a->object->Name());
      for (auto b = things.begin(); b != a; ++b) {
        // One of the two rectangles is shrunk by 16, so that neighbours which merely touch or
        // overlap a little at the edge pass.
        EXPECT_FALSE(a->rect.Grown(-16).Overlaps(b->rect))
            << a->object->FullPath() << " and " << b->object->FullPath();
      }
    }
    return names;
  };
  // Called for its checks alone. Texts and controls go through separately, since a label may lie
  // on its own button.
  apart(Ui::Texts());
  std::vector<std::string> names = apart(Ui::Controls());
  // Checked for overlap like the rest but left out of the names, so the exact list for a failed
  // run need not mention it.
  std::erase(names, "ShareButton");
  return names;
}

// The cases run one after another on one player, and what one sets in the profile, the stage or
// StageManager stays set for the next, so their order matters.
TEST_F(StageScreens, EachFormOfTheResultHasItsOwnButtonsAndNothingOverlaps) {
  StartAsRegular();
  const auto controls = [&](const RunResult& run) {
    ShowResult(player, run);
    return ResultControls();
  };
  EXPECT_THAT(controls(FailedRun()), UnorderedElementsAre("ADReviveCoins", "VIP", "RestartButton",
                                                          "QuitButton", "FavouriteButton"));
  EXPECT_TRUE(Player::ShowsText("Best 900"));

  // Read before the result is shown, because the 20 diamonds are paid as it appears, without a
  // press.
  const int diamonds = Profile().Diamond();
  RunResult run = FinishedRun();
  EXPECT_THAT(controls(run), IsSupersetOf({"DoubleButton", "SideNextButton", "FavouriteButton"}));
  EXPECT_EQ(Profile().Diamond(), diamonds + 20);
  EXPECT_TRUE(Player::ShowsText("x 60") && Player::Shown("NewBest"));

  run.roundCount = 0;
  Profile().SetLotteryCounr1Day(3);
  Panels().gameOverPanel->LoadPopButtonConfig("best=Share&Lottery");
  EXPECT_THAT(controls(run), IsSupersetOf({"Share", "3hPackage", "SideRestartButton"}));

  // With no ad there is no offer, and with no next stage no way on.
  ASSERT_TRUE(player.SetAds("none"));
  EXPECT_THAT(controls(FinishedRun()),
              AllOf(Contains("NextButton"), Not(Contains("DoubleButton"))));
  // Locking these two leaves no next stage, so RestartButton has to appear. They stay locked
  // below, where the adverts are back and SideNextButton must still be absent.
  for (const int id : {12, 28}) Profile().SetStageUnlocked(id, 0);
  EXPECT_THAT(controls(FinishedRun()), Contains("RestartButton"));
  ASSERT_TRUE(player.SetAds("ready"));
  EXPECT_THAT(controls(FinishedRun()), Not(Contains("SideNextButton")));

  Profile().SetFestivalEndTime("2026-12-31");
  // Start and end are equal, which fixes the reward at 7 flowers. Those are paid on showing;
  // doubling promises 21, that is 14 more, the amount HammeredButton expects.
  Game().Currentstage()->snowStart = Game().Currentstage()->snowEnd = 7;
  EXPECT_THAT(controls(FinishedRun()), IsSupersetOf({"DoubleSnowButton", "SideRestartButton"}));
  EXPECT_EQ(Profile().SnowFlower(), 7);
  EXPECT_TRUE(Player::ShowsText("x 21"));

  StageManager::gameMode = GameMode::Endless;
  run.cupNum = 5;
  controls(run);
  EXPECT_TRUE(Player::Shown("Cups") && !Player::Shown("Crowns") && !Player::ShowsText("%"));

  StageManager::gameMode = GameMode::Normal;
  Game().ClipType = ClipType::DIY;
  run = FailedRun();
  run.progress = 0;
  EXPECT_THAT(controls(run), Contains("RestartButton"));
  EXPECT_EQ(Panels().gameOverPanel->diy_perfectRatioText->GetText(), "0%");
  EXPECT_FALSE(Player::Shown("Crowns"));
}

TEST_F(StageScreens, TheRecommendedStagesSongIsFetchedForItsPreview) {
  player.SetNetwork(platform::Reachability::Carrier);
  StartAsRegular();
  // Not every result carries a recommendation, so results are shown until one does, 20 at most.
  for (int i = 0; i < 20 && !Player::Shown("RecommendedStage"); ++i) {
    ShowResult(player, FinishedRun());
  }
  EXPECT_THAT(ResultControls(), IsSupersetOf({"Preview", "Unlock"}));
  const PopButtonADStage& card = *Panels().gameOverPanel->popBtnADStage;
  Press("Preview");
  EXPECT_TRUE(player.WaitFor([&] { return card.audioSource->IsPlaying(); }, 20));
  Press("Preview");
  EXPECT_FALSE(card.audioSource->IsPlaying());
}

TEST_F(StageScreens, HammeringAButtonPaysChargesAndLoadsOnce) {
  StartAsRegular();
  Game().DiamondUP(1000);
  ShowResult(player, FinishedRun());
  int diamonds = Profile().Diamond();
  Hammer("DoubleButton");
  player.Wait(9);
  EXPECT_EQ(Profile().Diamond(), diamonds + 60);

  int hearts = Profile().Energy();
  player.TakeEvents();
  Hammer("NextButton");
  ASSERT_TRUE(player.Until(kStart));
  EXPECT_EQ(Sent("show_normalloading"), 1);
  EXPECT_EQ(Profile().Energy(), --hearts);

  ShowResult(player, FailedRun());
  Hammer("RestartButton");
  ASSERT_TRUE(player.Until(kStart));
  EXPECT_EQ(Profile().Energy(), --hearts);

  player.Wait(1);
  ASSERT_TRUE(ResumeStage(player));
  PlayUpTo(0.45f);
  ASSERT_TRUE(player.Until("ContinueButtonSmall"));
  const int revives = Profile().Resurrection();
  Hammer("ContinueButtonSmall");
  player.Wait(2);
  EXPECT_EQ(Profile().Resurrection(), revives - 1);
  EXPECT_EQ(Profile().Energy(), --hearts);

  // With no revives and no adverts left, diamonds are the way to go on; the 1000 given at the
  // start cover the price.
  Profile().SetResurrection(0);
  ASSERT_TRUE(player.SetAds("none"));
  ASSERT_TRUE(ResumeStage(player));
  ASSERT_TRUE(player.Until(kRevive));
  diamonds = Profile().Diamond();
  Hammer("ContinueByDiamondButton");
  player.Wait(2);
  EXPECT_EQ(Profile().Diamond(), diamonds - 200);
}

/// A button, the way to it, and what one press of it pays, charges or sends.
struct Hammered {
  // Also becomes the test's name, so it has to be unique and made of letters, digits and
  // underscores.
  const char* button;
  std::function<void(Player&)> reach;
  // Reads the balance that the press changes; empty when none is to be compared, and then `change`
  // is not looked at.
  std::function<int()> purse;
  int change = 0;
  /// Sent once for one press.
  const char* event = nullptr;
};

// GoogleTest finds this through the argument's namespace and prints the button's name instead of
// the raw bytes of the struct.
void PrintTo(const Hammered& hammered, std::ostream* out) { *out << hammered.button; }

class HammeredButton : public StageScreens, public WithParamInterface<Hammered> {};

TEST_P(HammeredButton, PaysChargesAndLoadsOnce) {
  const Hammered& button = GetParam();
  StartAsRegular();
  button.reach(player);
  // Taken after `reach`, so that hearts spent on the way do not count.
  const int before = button.purse ? button.purse() : 0;
  player.TakeEvents();
  Hammer(button.button);
  player.Wait(10);
  if (button.purse) EXPECT_EQ(button.purse() - before, button.change);
  if (button.event) EXPECT_EQ(Sent(button.event), 1);
}

void ToRevive(Player& player) {
  ASSERT_TRUE(PlayStage(player, 3, LoadType::Line));
  std::vector<float> taps = ReportStage()->taps;
  taps.resize(taps.size() / 2);
  TapAt(player, taps);
  ASSERT_TRUE(player.Until("ContinueButtonSmall"));
  player.Wait(0.5);
}

void ToFestivalResult(Player& player) {
  ShowResult(player, FailedRun());
  Profile().SetFestivalEndTime("2026-12-31");
  Game().Currentstage()->snowStart = Game().Currentstage()->snowEnd = 7;
  ShowResult(player, FinishedRun());
}

void ToRecommendation(Player& player) {
  for (int i = 0; i < 20 && !Player::Shown("RecommendedStage"); ++i) {
    ShowResult(player, FinishedRun());
  }
  ASSERT_TRUE(Player::FindControl("Unlock"));
}

const auto kHearts = [] { return Profile().Energy(); };

INSTANTIATE_TEST_SUITE_P(
    StageScreens, HammeredButton,
    Values(Hammered{"SideNextButton", [](Player& p) { ShowResult(p, FinishedRun()); }, kHearts, -1,
                    "show_normalloading"},
           Hammered{"SideRestartButton",
                    [](Player& p) {
                      RunResult run = FinishedRun();
                      run.roundCount = 0;
                      ShowResult(p, run);
                    },
                    kHearts, -1, "NewPlay"},
           Hammered{"DoubleSnowButton", ToFestivalResult, [] { return Profile().SnowFlower(); }, 14,
                    "xmas_click_snowflkes_double"},
           Hammered{"ADReviveCoins", [](Player& p) { ShowResult(p, FailedRun()); },
                    [] { return Profile().Resurrection(); }, 2,
                    "CLICK_207_POPUP_BTN_ADReviveCoins"},
           Hammered{"Unlock", ToRecommendation, nullptr, 0, "Click_207Unlock"},
           Hammered{"ContinueByRewardButton", ToRevive, kHearts, -1},
           Hammered{"SkipButton", ToRevive, nullptr, 0, "click_206_back"},
           Hammered{"QuitButton",
                    [](Player& p) {
                      ASSERT_TRUE(PlayStage(p, 3, LoadType::Line));
                      ASSERT_TRUE(p.Press("PauseButton"));
                      p.Wait(0.5);
                    },
                    nullptr, 0, "Click_Pause_Quit"},
           Hammered{"StartPlay",
                    [](Player& p) {
                      Profile().SetChooseMode(1);
                      Game().OnMenuSceneClickPlay(3, true, "PLAY");
                      ASSERT_TRUE(p.Until("StartPlay"));
                      p.Wait(0.5);
                    },
                    nullptr, 0, "show_normalloading"}),
    [](const auto& info) { return std::string(info.param.button); });

TEST_F(StageScreens, TheBackKeyDoesWhatEachScreensOwnButtonDoes) {
  player.Store().Set("ChooseMode", 1);
  player.Store().Set("DefaultEndless", 0);
  StartAsRegular();
  // The panel gets 0.6 s to settle before the key, and the event record is emptied so that opening
  // it does not count. Then it must be gone within 0.1 s, three frames, with its event sent
  // exactly once.
  const auto back = [&](const char* from, const char* event) {
    ASSERT_TRUE(player.Until(from));
    player.Wait(0.6);
    player.TakeEvents();
    player.Back();
    player.Wait(0.1);
    EXPECT_FALSE(Player::Shown(from)) << from;
    EXPECT_EQ(Sent(event), 1) << event;
  };

  const int hearts = Profile().Energy();
  Game().OnMenuSceneClickPlay(3, true, "PLAY");
  Press("Endless/Switch");
  // The hint lies over the chooser, so the first key closes the hint alone and the second the
  // chooser.
  back("EndlessHint", "click_endlessdetail_back");
  back("pfb_DIYChooseMapPanel", "click_normalchoose_back");
  EXPECT_EQ(Profile().Energy(), hearts);

  player.Wait(1);
  Profile().SetGuideSnake(0);
  Game().OnMenuSceneClickPlay(3, true, "PLAY");
  Press("Options/Snake");
  Press("StartPlay");
  ASSERT_TRUE(player.Until("Guide"));
  EXPECT_EQ(Panels().startByWaitPlayerInputPanel->_loadType, LoadType::Snake);
  // The switch was pressed on the first visit only; the mode must have been kept although that
  // visit was abandoned.
  EXPECT_EQ(StageManager::gameMode, GameMode::Endless);
  player.Back();
  back(kStart, "Back");
  EXPECT_EQ(Profile().Energy(), hearts);

  ASSERT_TRUE(PlayStage(player, 3, LoadType::Line));
  Press("PauseButton");
  back("pfb_StagePanelPausePanel", "Click_Pause_Continue");
  PlayUpTo(0.45f);
  back(kRevive, "click_206_back");
  ASSERT_TRUE(player.Until(kResult));
  player.Wait(0.1);
  // The first key brings up the hint and leaves the result standing; the second closes it.
  player.Back();
  EXPECT_TRUE(Player::Shown("DoubleHint"));
  back(kResult, "xmas_snowcount");
}

TEST_F(StageScreens, TheBackKeyLeavesTheNextStagesChooserAsItsCloseButtonDoes) {
  player.Store().Set("ChooseMode", 1);
  StartAsRegular();
  ShowResult(player, FinishedRun());
  const int hearts = Profile().Energy();
  Press("SideNextButton");
  ASSERT_TRUE(player.Until("pfb_DIYChooseMapPanel"));
  player.Wait(0.6);
  ASSERT_TRUE(Player::FindControl("pfb_DIYChooseMapPanel/Close"));
  player.TakeEvents();
  player.Back();
  EXPECT_TRUE(player.WaitFor(InMenu, 5));
  EXPECT_EQ(Sent("click_normalchoose_back"), 1);
  EXPECT_EQ(Profile().Energy(), hearts);
}

// Needs options of its own, so it uses no fixture. The server is declared before the player and
// therefore outlives it.
TEST(LoadingScreen, TheBackKeyGivesUpASlowDownloadOnceItsButtonHasAppeared) {
  constexpr int kRemoteStage = 9;
  FaultyServer server;
  PlayerOptions options{.fps = 10};
  options.settings.cloud = server.Url();
  Player player(options);
  player.SetNetwork(platform::Reachability::Carrier);
  player.SkipFirstRun();
  ASSERT_TRUE(player.Menu());
  ASSERT_TRUE(player.ClosePopUps());
  // The clip's name comes from the game's own stage data, so the fault is set once the game is up,
  // and it must be in place before the stage is asked for.
  server.Set("Resources/clips/" + Game().GetStageByID(kRemoteStage)->clipName,
             FaultyServer::Fault::Silence);

  const int hearts = Profile().Energy();
  Game().OnMenuSceneClickPlay(kRemoteStage, true, "PLAY");
  ASSERT_TRUE(player.Until("Tip"));
  player.Wait(4.5);
  // A key at 4.5 s is too early and must do nothing: the tip is still there at 5.1 s. By then the
  // button has appeared and the second key works.
  player.Back();
  player.Wait(0.6);
  ASSERT_TRUE(Player::Shown("Tip"));
  player.TakeEvents();
  player.Back();
  EXPECT_TRUE(player.WaitFor(InMenu, 0.5));
  EXPECT_THAT(player.TakeEvents(), Contains(Field(&SentEvent::name, "click_normalloading_back")));
  EXPECT_EQ(Profile().Energy(), hearts);
}

TEST_F(StageScreens, OnlyTestModeOffersAShortcutFromThePauseToTheResult) {
  StartAsRegular();
  ASSERT_TRUE(PlayStage(player, 3, LoadType::Line));
  Press("PauseButton");
  EXPECT_FALSE(Player::Shown("GMOver"));
  Press("ContinueButton");
  Profile().SetTestMode(1);
  Press("PauseButton");
  Press("GMOver");
  Press("RestartButton");
  ASSERT_TRUE(player.Until(kStart));
  EXPECT_TRUE(ResumeStage(player));
}

TEST_F(StageScreens, WhatIsMissingOrInExcessStopsNothing) {
  StartAsRegular();
  Profile().SetGuideLine(0);
  // Names a video that does not exist, with the guide still due, so the tap hint has to take its
  // place.
  Panels().startByWaitPlayerInputPanel->lineClip = "no_such_video";
  ASSERT_TRUE(LoadStage(player, 3, LoadType::Line, GameMode::Normal));
  EXPECT_TRUE(Player::Shown("TapHint") && !Player::Shown("Guide"));

  ASSERT_TRUE(ResumeStage(player));
  // Raised by hand, outside the stage's own course. No check follows; getting past it is the test.
  EventHandler::ExecuteEvent(EventConst::OnGotCrown, 3, true);

  LoadStagePanel& loading = *Panels().loadStagePanel;
  loading.Show(false, 3);
  for (int i = 0; i < 4; ++i) loading.ShowTips();
  for (const auto& tip : loading.tips) EXPECT_TRUE(tip->ActiveSelf());
}

}  // namespace
}  // namespace support
