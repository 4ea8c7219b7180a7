/*
 * Plays small stages written as text through the running game and checks what the player is left
 * with: state, clock, score, pick-ups and profile. The usual path is that Play loads a text,
 * TapUntil or Tap gives input up to a moment on the stage clock, Now reads the run, and
 * ExpectResult closes it. Times in the texts and in the calls share that clock, so an expected
 * value can be worked out from the text beside it. Profile values are changed only once Start or
 * Play has run.
 */
#include <gmock/gmock.h>

#include "game/ads/ads_manager.h"
#include "game/core/queue/steps.h"
#include "game/core/shortcuts.h"
#include "game/core/ui_manager.h"
#include "game/localization/simple_localization.h"
#include "game/stage/items/collectibles.h"
#include "game/stage_ui/revive_panel.h"
#include "support/stage_run.h"

namespace support {
namespace {

using namespace game;

/// Taps every half second from 2 to 13.5, with a crown and a diamond on either side of the revive
/// point.
std::string ShortStage() {
  // One crown lies before the revive point at 7.25 and two after it, at 8.25 and 12.25, so a death
  // at 9.2 has exactly one crown to lose. Moving any of these times changes the counts expected by
  // the revive and lap tests.
  return StageText(2, 0.5f, 24,
                   {{3.25f, "Diamond"},
                    {4.25f, "Crown"},
                    {7.25f, "Revive"},
                    {8.25f, "Crown"},
                    {8.75f, "Diamond"},
                    {12.25f, "Crown"}});
}

/// Line, snake and line again, each with a revive point.
std::string MixStage() {
  // Each section holds eight taps: 2 to 5.5 from the StageText arguments, then 8 to 11.5 and 14 to
  // 17.5 from the loop. That makes the 24 perfects expected below. Each revive point comes a
  // quarter second after its section's fifth tap.
  std::multimap<float, std::string> lines{{0.5f, "Line"}, {4.25f, "Revive"},
                                          {7, "Snake"},   {10.25f, "Revive"},
                                          {13, "Line"},   {16.25f, "Revive"}};
  for (const float start : {8.f, 14.f}) {
    for (int i = 0; i < 8; ++i) lines.emplace(start + 0.5f * i, "Input");
  }
  return StageText(2, 0.5f, 8, lines);
}

// Adds the map type as a parameter on top of StageRun, which stays unparameterised so that the
// TEST_F cases can use it directly.
class EachMapType : public StageRun, public testing::WithParamInterface<LoadType> {};

TEST_P(EachMapType, ASongPlayedOnTimeWinsEverythingAndIsBooked) {
  options.fps = 50;
  Start();
  const int diamonds = Profile().Diamond();
  ASSERT_TRUE(PlayStage(*player, 28, GetParam()));
  // This run is started by PlayStage and not by Play, so the tap times are copied from the loaded
  // stage before TapUntil needs them.
  taps = Now().taps;
  TapUntil(kEnd);
  ASSERT_TRUE(player->Until("pfb_EndAnim", 5));
  ExpectResult();

  const StageReport run = Now();
  EXPECT_EQ(run.perfects, std::ssize(taps));
  EXPECT_EQ(run.crowns, 3);
  EXPECT_EQ(run.diamonds, 20);
  EXPECT_EQ(Profile().GetCrown(28), 3);
  EXPECT_EQ(Profile().GetStageProgress(28), 100);
  EXPECT_EQ(Profile().GetTopScore(28), run.score);
  // The reward is not expected in the balance as soon as the result shows. It is read after eight
  // more seconds and must then be 110 above what it was before the stage.
  player->Wait(8);
  EXPECT_EQ(Profile().Diamond(), diamonds + 20 + 90);
}

INSTANTIATE_TEST_SUITE_P(Stage, EachMapType,
                         testing::Values(LoadType::Line, LoadType::Snake, LoadType::Mix),
                         [](const auto& info) { return std::string(ToString(info.param)); });

TEST_F(StageRun, AWrongTapKillsAtOnceAndAMissAfterItsBlinking) {
  Play(ShortStage(), LoadType::Line);
  Tap({1.5f});
  player->Wait(0.06);
  EXPECT_EQ(Now().state, State::Dead);
  ExpectResult();

  Play(ShortStage(), LoadType::Line);
  ASSERT_TRUE(player->WaitFor([] { return Now().state == State::Dead; }));
  EXPECT_NEAR(Now().clock, 2.187 + 1.05, 0.05);
  ExpectResult();
}

TEST_F(StageRun, TheNextSectionDoesNotRescueAMiss) {
  // The taps are at 2, 3, 4 and 7, and tapping stops at 3.5, so the one at 4 is missed. With the
  // delay measured in the test above, death is due at about 4 + 1.237 = 5.237, just after the
  // Snake section begins at 5.15. The controller index must still be 0 then.
  Play(StageText(2, 1, 3, {{1, "Line"}, {2.5f, "Revive"}, {5.15f, "Snake"}, {7, "Input"}}),
       LoadType::Mix);
  TapUntil(3.5f);
  ASSERT_TRUE(player->WaitFor([] { return Now().state == State::Dead; }));
  EXPECT_EQ(Manager().nowControllerIndex, 0);
  DieAndRevive();
  TapUntil(kEnd);
  ExpectResult();
  EXPECT_EQ(Now().lap, 1);
}

TEST_F(StageRun, GroupedTargetsKeepTheComboAndScoreNothing) {
  // Five taps fall before 5: four a quarter second apart, from 2 to 2.75, and one at 4. All five
  // count for the combo, but the score is only 18, where a lone first tap is worth 10 in the space
  // key test.
  Play(StageText(2, 0.25f, 4, {{4, "Input"}, {6, "Input"}}), LoadType::Line);
  TapUntil(5);
  player->Wait(0.1);
  EXPECT_EQ(Now().combo, 5);
  EXPECT_EQ(Now().score, 18);
}

TEST_F(StageRun, ADiamondFloatsAboveARoadButNotBesideALine) {
  for (const auto& [type, height] : {std::pair{LoadType::Line, 0.f}, {LoadType::Snake, 0.38f}}) {
    Play(ShortStage(), type);
    EXPECT_EQ(Manager().controllers[0]->diamonds[0]->Owner().Child(0)->LocalPosition().y, height);
  }
}

TEST_F(StageRun, AReviveTakesBackWhatWasNotBankedAndCanBeSurvived) {
  for (const LoadType type : {LoadType::Line, LoadType::Snake}) {
    SCOPED_TRACE(ToString(type));
    Play(ShortStage(), type);
    TapUntil(7.2f);
    // The snapshot is taken around the revive point at 7.25, after the tap at 7 and before the one
    // at 7.5. Score and perfects must return to it exactly.
    player->Wait(0.1);
    const StageReport banked = Now();
    TapUntil(9.2f);
    const int revives = Profile().Resurrection();
    DieAndPay();
    EXPECT_EQ(Profile().Resurrection(), revives - 1);
    // A Line restarts ahead of the revive point and a Snake exactly on it. The crown from 8.25 is
    // taken back, while both diamonds, from 3.25 and 8.75, are kept.
    EXPECT_EQ(Now().clock, type == LoadType::Line ? 4.5f : 7.25f);
    EXPECT_EQ(Now().score, banked.score);
    EXPECT_EQ(Now().perfects, banked.perfects);
    EXPECT_EQ(Now().crowns, 1);
    EXPECT_EQ(Now().diamonds, 2);

    ASSERT_TRUE(ResumeStage(*player));
    TapUntil(kEnd);
    ExpectResult();
    EXPECT_EQ(Now().lap, 1);
    // A Line passes the taps from 4.5 to 7 a second time, yet the total is still 24, so no tap may
    // be counted twice.
    EXPECT_EQ(Now().perfects, 24);
    EXPECT_EQ(Now().crowns, 3);
  }
}

TEST_F(StageRun, ADiamondReviveWithNoHeartIsPaidOnce) {
  Play(ShortStage(), LoadType::Snake);
  Profile().SetResurrection(0);
  // 450 covers two payments of 200, so a second charge would go through and show as 50 instead of
  // 250. With a balance below 400, the shortage itself could hide it.
  Profile().SetDiamond(450);
  Facade::Instance().UpdateEnergyUIAndSetEnergyReply(0);
  TapUntil(8);
  ASSERT_TRUE(player->Until("pfb_StagePanelRevivePanel", 10));
  player->Wait(0.4);
  // Keeps the revive waiting, as the hold after a death can.
  Facade::Instance().actionQueue.PushAction(DelayAction(1));
  ASSERT_TRUE(player->Press("ContinueByDiamondButton"));
  // The second press comes while the queued delay still holds the revive back, and must be refused
  // although the first has not yet taken effect on the stage.
  EXPECT_FALSE(player->Press("ContinueByDiamondButton"));
  ASSERT_TRUE(player->Until("pfb_ContinueWherePlayerInputPanel", 5));
  EXPECT_EQ(Profile().Diamond(), 250);
  EXPECT_EQ(Profile().Energy(), 0);
  EXPECT_TRUE(ResumeStage(*player));
}

TEST_F(StageRun, TheReviveCountdownWaitsForAnInterstitialOverItsPanel) {
  constexpr float kWaitSeconds = 6;
  stages.WriteRemoteConfig(R"({"revive_show_ins": 1, "old_first_ins_interval": 0})");
  Start();
  ASSERT_TRUE(player->SetAds("ready"));
  Play(ShortStage(), LoadType::Line);
  TapUntil(9.2f);
  ASSERT_TRUE(player->Until("pfb_StagePanelRevivePanel", 10));
  ASSERT_TRUE(AdsManager::Instance().playing);
  const RevivePanel& offer = *Panels().revivePanel;
  player->Wait(3);
  // Three seconds have passed on the game's clock with the ad open, and the count must not have
  // moved from its full six.
  EXPECT_EQ(offer.timeCount, kWaitSeconds);

  ASSERT_TRUE(player->Press("Interstitial/Close"));
  const double closed = player->Machine().Now();
  player->Wait(2);
  EXPECT_NEAR(offer.timeCount, kWaitSeconds - 2, 0.05);
  EXPECT_EQ(offer.timeCountText->GetText(), "3");
  ExpectResult();
  // Measured from the closing of the ad, the two seconds waited above included. The full six
  // seconds must therefore run after the ad, neither shortened by its length nor started again.
  EXPECT_NEAR(player->Machine().Now() - closed, kWaitSeconds, 0.1);
}

TEST_F(StageRun, SpaceTapsButThePauseButtonDoesNot) {
  Play(ShortStage(), LoadType::Line);
  ASSERT_TRUE(player->Press("PauseButton"));
  player->Wait(0.3);
  ASSERT_TRUE(ResumeStage(*player));
  // Turns a stage time into a machine time: with the stage clock at 0.3 and the first target at 2,
  // the key is stamped 1.7 seconds from now. The clock must be running by then, which is why this
  // follows ResumeStage.
  const double onTime = player->Machine().Now() + taps[0] - Now().clock;
  player->Machine().Post({InputEvent::Kind::SpaceDown, onTime});
  // 2.2 lies between the first target and the second at 2.5, so a score of 10 means that exactly
  // one tap counted. A tap from the pause button would have been a wrong one, long before 2.
  player->WaitFor([] { return Now().clock > 2.2f; }, 3);
  EXPECT_EQ(Now().score, 10);
}

TEST_F(StageRun, RevivesAtAwkwardPointsCanBeSurvived) {
  // Before the first tap, on a tap, in the middle of a group, and after the last tap of a section.
  const std::string text = StageText(2, 1, 3,
                                     {{0.2f, "Line"},
                                      {1, "Revive"},
                                      {5, "Input\tRevive"},
                                      {6, "Input"},
                                      {7, "Input\tRevive"},
                                      {7.2f, "Input"},
                                      {8, "Input"},
                                      {8.5f, "Revive"},
                                      {10, "Line"},
                                      {12, "Input"},
                                      {13, "Input"}});
  Play(text, LoadType::Mix);
  // Each stop lies just past one more revive point: 1, 5, 7 and 8.5. The clock must come back to
  // before the stop, and the same run then goes on to the next one, so each revive also has to
  // leave the later taps playable.
  for (const float stop : {1.5f, 5.5f, 7.1f, 9.f}) {
    SCOPED_TRACE(stop);
    TapUntil(stop);
    DieAndRevive();
    EXPECT_LT(Now().clock, stop);
  }
  TapUntil(kEnd);
  ExpectResult();
  EXPECT_EQ(Now().lap, 1);
}

TEST_F(StageRun, AMixRevivesInALaterSectionAndBackAcrossADoor) {
  Play(MixStage(), LoadType::Mix);
  // The section is that of the last revive point passed, not the one where the player died. At 9
  // the Snake section is under way but its point at 10.25 is still ahead, so the run goes back to
  // 4.25 in section 0. At 15 it likewise goes back to section 1.
  for (const auto& [stop, section] : {std::pair{9.f, 0}, {11.f, 1}, {15.f, 1}, {17.f, 2}}) {
    SCOPED_TRACE(stop);
    TapUntil(stop);
    DieAndRevive();
    EXPECT_EQ(Manager().nowControllerIndex, section);
  }
  TapUntil(kEnd);
  ExpectResult();
  EXPECT_EQ(Now().perfects, 24);
}

TEST_F(StageRun, LapsSpeedUpAwardCupsAndKeepTheNormalBest) {
  Start();
  // Set well before the endless run and checked at its end: the laps must write the cup count and
  // the endless score, and leave this one alone.
  Profile().SetTopScore(kID, 1000);
  Play(ShortStage(), LoadType::Line, GameMode::Endless);
  for (const auto& [lap, cups] : {std::pair{1, 0}, {2, 2}, {3, 3}}) {
    TapUntil(kEnd);
    ASSERT_TRUE(player->WaitFor([&] { return Now().lap == lap; }, 5));
    EXPECT_TRUE(Player::ShowsText(fmt::format("Round {}", lap + 1)));
    EXPECT_FLOAT_EQ(Now().speed, 1 + 0.2f * lap);
    EXPECT_EQ(Now().cups, cups);
  }
  // Still the two diamonds of the stage after three laps, so later laps add none.
  EXPECT_EQ(Now().diamonds, 2);

  // The fourth lap has only just begun and has passed no revive point, so the run returns to the
  // start of that lap. It keeps the lap's speed, 1 + 0.2 × 3 = 1.6.
  DieAndRevive();
  EXPECT_LT(Now().clock, 0.1f);
  EXPECT_FLOAT_EQ(Now().speed, 1.6f);
  TapUntil(5);
  EXPECT_EQ(Now().state, State::Playing);
  ASSERT_TRUE(player->Until("pfb_StagePanelRevivePanel", 10));
  ExpectResult();
  EXPECT_EQ(Profile().GetCup(kID), 3);
  EXPECT_EQ(Profile().GetTopScore(kID), 1000);
  EXPECT_EQ(Profile().GetEndlessScore(kID), Now().score);
}

TEST_F(StageRun, ALapWithNoRevivePointRevivesAtItsStartAndLeavesItsDiamonds) {
  Play(StageText(2, 1, 2,
                 {{1, "Snake"}, {5, "Line"}, {6, "Input"}, {6.2f, "Diamond"}, {8, "Input"}}),
       LoadType::Mix, GameMode::Endless);
  // Zero keeps the diamond at 6.2 from being picked up in the first lap. In the second, with 1,
  // the run passes it before the death at 7 and again after the revive, and the count must still
  // be 0.
  Manager().controllers[1]->diamonds[0]->sqrR = 0;
  TapUntil(kEnd);
  ASSERT_TRUE(player->WaitFor([] { return Now().lap == 1; }, 5));
  Manager().controllers[1]->diamonds[0]->sqrR = 1;
  TapUntil(7);
  DieAndRevive();
  EXPECT_LT(Now().clock, 0.1f);
  TapUntil(kEnd);
  EXPECT_TRUE(player->WaitFor([] { return Now().lap == 2; }, 5));
  EXPECT_EQ(Now().diamonds, 0);
}

TEST_F(StageRun, TheGuidedFirstPlayEndsEvenInEndlessMode) {
  Play(StageText(2, 1, 2), LoadType::Line, GameMode::Endless);
  // Without this flag, tapping to the end in endless mode leads into another lap, as in the tests
  // above.
  StageManager::firstPlay = true;
  TapUntil(kEnd);
  ExpectResult();
  EXPECT_EQ(Now().state, State::Finished);
}

TEST_F(StageRun, QuitAndRestartWorkFromEveryState) {
  Play(MixStage(), LoadType::Mix, GameMode::Endless);
  const auto until = [&](std::function<bool()> reached) {
    ASSERT_TRUE(player->WaitFor(reached, 9));
  };
  // The cases share one loaded stage, and each starts from the restart that ended the one before.
  // A miss is caught at 2.4 because the untouched target at 2 kills only at about 3.2. The revive
  // case stops at 5 to have passed the point at 4.25.
  const std::pair<const char*, std::function<void()>> states[] = {
      {"at the start", [] {}},
      {"in a miss", [&] { until([] { return Now().clock > 2.4f; }); }},
      {"in a door", [&] { TapUntil(7), until([] { return !Manager().stageTransitionFinish(); }); }},
      {"in a revive's run-up", [&] { TapUntil(5), DieAndRevive(); }},
      {"as the banner comes", [&] { TapUntil(kEnd), player->Until("pfb_EndlessCanvas", 5); }},
      {"behind the banner", [&] { TapUntil(kEnd), until([] { return Now().lap == 1; }); }},
      {"in a later lap", [&] { TapUntil(kEnd), Tap({2}), TapUntil(9); }},
  };
  for (const auto& [name, reach] : states) {
    SCOPED_TRACE(name);
    reach();
    ASSERT_TRUE(player->Press("PauseButton"));
    player->Wait(0.05);
    ASSERT_TRUE(player->Press("QuitButton"));
    ExpectResult();
    player->Wait(1);
    Facade::Instance().RestartStage();
    ASSERT_TRUE(ResumeStage(*player));
    EXPECT_EQ(Now().score, 0);
    EXPECT_EQ(Now().lap, 0);
    EXPECT_EQ(Now().speed, 1);
  }
  // After seven quits and restarts the stage must still play through with every one of its 24
  // taps.
  TapUntil(kEnd);
  player->Wait(0.1);
  EXPECT_EQ(Now().perfects, 24);
}

TEST_F(StageRun, TheFifthFailureOfAVipShowsAnOfferAndThenTheResult) {
  Start();
  Profile().SetVIP(1);
  Facade::Instance().SetChallengeFailedTime(DateTime::Now());
  // Four failures already stand against the profile, so this run's death is the fifth. Once the
  // offer has been shown the count reads -1, not 5.
  Profile().SetChallengeFailed4Day(4);
  Play(ShortStage(), LoadType::Snake);
  TapUntil(8);
  ASSERT_TRUE(player->Until("pfb_1HourInfiniteRevivePopupPanel", 15));
  player->Wait(0.5);
  player->Back();
  ExpectResult();
  EXPECT_EQ(Profile().GetTopScore(kID), Now().score);
  EXPECT_EQ(Profile().ChallengeFailed4Day(), -1);
}

TEST_F(StageRun, ThreeInterstitialsInADayBringAnOfferAndThenTheResult) {
  Play(ShortStage(), LoadType::Line);
  // The count is set during the run, before the untapped first target ends it. As with the
  // failures above, it reads -1 once the offer has been shown.
  Profile().SetCloseInsCount4Day(3);
  ASSERT_TRUE(player->Until("pfb_RemoveAdPopupPanel", 15));
  player->Wait(0.5);
  player->Back();
  ExpectResult();
  EXPECT_EQ(Profile().CloseInsCount4Day(), -1);
}

TEST_F(StageRun, AStageFileThatCannotBePlayedEndsInTheMenu) {
  std::string sections = "V2\t0\t0\t1.5\n";
  for (int i = 0; i < 300; ++i) sections += fmt::format("{}\tSnake\n{}\tInput\n", 2 * i, 2 * i + 1);
  // Among these are falling times, crowns without a tap, a Mix without a section, 300 sections, a
  // time that is not a number and one of a million digits. The last string is given its length
  // because it holds zero bytes, where a plain literal would end. Each file takes its own entry of
  // kIDs, so a new one here needs an id there.
  const std::pair<std::string, LoadType> files[] = {
      {"3\tInput\n2\tInput\n", LoadType::Line},
      {"V2\t0\t0\t0\n1\tInput\n", LoadType::Line},
      {"1\tCrown\n", LoadType::Line},
      {"1\tCrown\n", LoadType::Snake},
      {"1\tInput\n", LoadType::Mix},
      {"1\tLine\n2\tInput\n2.2\tSnake\n4\tInput\n", LoadType::Mix},
      {"1\tSnake\n2\tInput\n3\tSnake\n", LoadType::Mix},
      {sections, LoadType::Mix},
      {"nan\tInput\n1\tInput\n", LoadType::Line},
      {"1\tInput\n" + std::string(1'000'000, '7') + "\tInput\n", LoadType::Snake},
      {std::string("\xEF\xBB\xBF\x80\xFF\t\0Input\n\x01\tInput\0\n", 19), LoadType::Line},
  };
  Start();
  for (size_t i = 0; i < std::size(files); ++i) {
    // Cut to 40 characters, since one of the files is over a million long.
    SCOPED_TRACE(files[i].first.substr(0, 40));
    const int id = MadeUpStages::kIDs[i];
    stages.Write(id, files[i].first);
    ASSERT_TRUE(player->ClosePopUps());
    Facade::Instance().Menu2StageScene(id, "PLAY", files[i].second, GameMode::Normal, false, false);
    EXPECT_TRUE(player->WaitFor(
        [] { return Player::ShowsText(SimpleLocalization::GetText("stage_load_failed")); }, 10));
    ASSERT_TRUE(player->WaitFor([] { return Scenes::ActiveName() == "Menu"; }, 10));
    player->Wait(1);
  }
  player->TakeErrors();
}

TEST_F(StageRun, AnAbsurdButWellFormedStagePlays) {
  // Passing means loading, taking three taps almost at once and running for three seconds, on both
  // map types. This text puts 300 taps with all their pick-ups on the same instant, then leaves a
  // gap up to 80000. The second spreads 20,000 taps evenly, the last at about 6002.
  std::string text = "V2\t0\t-80000\t80000\n";
  for (int i = 0; i < 300; ++i) text += "1\tInput\tCrown\tDiamond\tRevive\n";
  text += "80000\tInput\n80001\tDiamond\n";
  std::string huge = "V2\t0\t0\t1.5\n";
  for (int i = 0; i < 20'000; ++i) huge += fmt::format("{}\tInput\tDiamond\n", 2 + 0.3 * i);
  for (const std::string& file : {text, huge}) {
    for (const LoadType type : {LoadType::Line, LoadType::Snake}) {
      Play(file, type);
      Tap({1, 1.01f, 1.02f});
      player->Wait(3);
    }
  }
}

}  // namespace
}  // namespace support
