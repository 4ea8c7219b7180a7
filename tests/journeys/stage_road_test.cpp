/*
 * Follows the way from the menu into a stage and back, and checks what it costs, what it gives
 * back and what it leaves behind. Road begins each test in the menu with 20 hearts, Choose starts
 * a load, and AwaitMenu waits until the menu can be used again. Energy is never reset within a
 * test, so each expected balance follows from the steps before it. Stages are changed through
 * references into the game's own data, so a test that goes on using one puts the old value back.
 */
#include <gmock/gmock.h>

#include "engine/scene/world.h"
#include "engine/task/scheduler.h"
#include "game/core/shortcuts.h"
#include "game/core/ui_manager.h"
#include "game/data/ktr_resource_manager.h"
#include "game/data/player_data.h"
#include "game/data/stage.h"
#include "game/data/stage_color_config.h"
#include "game/data/stage_config.h"
#include "game/localization/simple_localization.h"
#include "game/stage/stage_manager.h"
#include "game/stage_ui/diy_choose_map_panel.h"
#include "support/stage_play.h"

namespace support {
namespace {

using namespace game;

constexpr int kBuiltInStage = 999;
// Loading this one depends on the network: with none reachable, the road ends in the menu and the
// heart is returned.
constexpr int kRemoteStage = 9;
constexpr const char* kStartPanel = "pfb_StartByWaitPlayerInputPanel";

class Road : public testing::Test {
 protected:
  void SetUp() override {
    // The store is filled before the menu opens, so that the game comes up with these values. The
    // balances in the tests all count from this 20.
    player.SkipFirstRun();
    player.Store().Set("Energy", 20);
    player.Store().Set("RemovePopAds", 1);
    ASSERT_TRUE(player.Menu());
    ASSERT_TRUE(player.ClosePopUps());
  }

  /// Asks for a stage as its button does, and runs until its load has begun.
  void Choose(int id) {
    ASSERT_TRUE(Game().OnMenuSceneClickPlay(id, true, "PLAY"));
    ASSERT_TRUE(player.WaitFor([] { return Game().gameState == Facade::GameState::Play; }, 2));
  }

  // Being in the menu scene is not enough: pop-ups may cover it, so they are closed and the home
  // tab must be found before the test goes on.
  void AwaitMenu() {
    ASSERT_TRUE(player.WaitFor(InMenu, 30));
    player.Wait(1);
    EXPECT_TRUE(player.ClosePopUps());
    EXPECT_TRUE(Player::FindControl("HomeTab"));
  }

  Player player;
};

TEST_F(Road, AHeartComesBackOnlyIfItWasTakenAndNeverPlayed) {
  EXPECT_FALSE(Game().OnMenuSceneClickPlay(424242, true, "PLAY"));
  EXPECT_EQ(Game().Energy(), 20);

  Choose(kBuiltInStage);
  const float began = Time::Now();
  ASSERT_TRUE(player.Until(kStartPanel));
  EXPECT_NEAR(Time::Now() - began, 2, 0.1);
  EXPECT_EQ(Game().Energy(), 19);
  ASSERT_TRUE(player.Press("Back"));
  AwaitMenu();
  EXPECT_EQ(Game().Energy(), 20);

  Choose(kRemoteStage);
  Game().CancelLoad();
  // The second cancel of the same load must do nothing, so there is one way back and one heart
  // returned.
  Game().CancelLoad();
  AwaitMenu();
  EXPECT_EQ(Game().Energy(), 20);
  EXPECT_EQ(Game().count4Stage2Menu, 1);

  // The unlimited period ends while the stage waits: there is still nothing to give back.
  Game().UpdateExpirationTime4Heart(TimeSpan::FromHours(1).ticks);
  Choose(kBuiltInStage);
  ASSERT_TRUE(player.Until(kStartPanel));
  Game().ResetExpirationTime4Heart();
  ASSERT_TRUE(player.Press("Back"));
  AwaitMenu();
  EXPECT_EQ(Game().Energy(), 20);

  Game().EnergyUP(-20);
  EXPECT_FALSE(Game().OnMenuSceneClickPlay(kBuiltInStage, true, "PLAY"));
  EXPECT_TRUE(player.Until("pfb_BuyPlayerItemPanel", 1));
}

TEST_F(Road, EveryFailedLoadEndsInTheMenuAndOnlyASongsFailureIsRefunded) {
  // The balance goes 20, 19, 18, 17 and stays at 17. A missing stage file, falling times and a
  // sound lost during the load each cost their heart; only the stage that needs the absent network
  // gives it back.
  Stage& stage = *Game().GetStageByID(kBuiltInStage);
  const std::string file = std::exchange(stage.diyStageFileName, "stage_missing");
  Choose(kBuiltInStage);
  AwaitMenu();
  EXPECT_EQ(Game().Energy(), 19);

  stage.diyStageFileName = "stage_falling";
  ASSERT_TRUE(WriteFile(KTRResourceManager::stagePath() / "stage_falling", "9\n8\n7\n6\n5\n4\n"));
  Choose(kBuiltInStage);
  EXPECT_TRUE(player.WaitFor([] { return Player::ShowsText("could not be loaded"); }, 3));
  AwaitMenu();
  EXPECT_EQ(Game().Energy(), 18);

  // The song was there when the road asked for it, and its sound is gone when the stage is built.
  stage.diyStageFileName = file;
  Choose(kBuiltInStage);
  // Swapped only after Choose has seen the load begin. Done earlier, the road would already find
  // the song missing when it asks for it.
  const std::string song = std::exchange(stage.clipName, "song_gone");
  EXPECT_TRUE(player.WaitFor([] { return Player::ShowsText("could not be loaded"); }, 5));
  AwaitMenu();
  EXPECT_EQ(Game().Energy(), 17);
  stage.clipName = song;

  player.SetNetwork(platform::Reachability::None);
  Choose(kRemoteStage);
  AwaitMenu();
  EXPECT_EQ(Game().Energy(), 17);
  player.TakeErrors();
}

TEST_F(Road, AnOwnSongsHeartComesBackOnQuitOrWhenTheSongCannotBeRead) {
  const Path song = KTRResourceManager::diyStagePath() / "noise.mp3";
  ASSERT_TRUE(WriteFile(song, "noise"));
  Game().stageConfig->AddDIYStage("Noise", -7, 5, song, "noise.mp3", 0);

  for (const bool quit : {true, false}) {
    // The test takes the heart itself, 20 to 19, because it opens the map panel directly. Quitting
    // and an unreadable song must both bring it back to 20.
    Game().EnergyUP(-1);
    Game().DIYChooseMapPanelshow(-7, "PLAY", false, false, true, 1, false);
    Panels().DIYChooseMapPanel->StartDIYPlay();
    if (quit) Game().CancelLoad();
    // A quit is back in the menu within a tenth of a second, while the unreadable file is still on
    // its way through the load at that point.
    EXPECT_EQ(player.WaitFor(InMenu, 0.1), quit);
    AwaitMenu();
    EXPECT_EQ(Game().Energy(), 20) << quit;
  }
  player.TakeErrors();
}

TEST_F(Road, AStageSkinOrThemeThatIsGoneHasAStandIn) {
  // No stage -7 is added in this test, so the play button has to fall back to the built-in one.
  // Theme 1000 is likewise replaced by the first of the colour config, both in the menu and for
  // the stage.
  Profile().SetLastMusicID(-7);
  Profile().SetSelectedSkin("Withdrawn");
  Profile().SetNowBGColor(1000);
  Game().GetStageByID(kBuiltInStage)->StartColor = 1000;
  const Color firstTheme = StageManager::stageColorConfig->At(0).background;
  EXPECT_EQ(Game().BGColor(), firstTheme);

  Game().OnClickTopPlayBtn();
  ASSERT_TRUE(player.Until(kStartPanel));
  EXPECT_EQ(Game().NowStageID, kBuiltInStage);
  Game().OnStageSceneClickBackAndNoPlay();
  AwaitMenu();
  EXPECT_EQ(Game().cacheMainCamera().background, firstTheme);

  Game().Menu2StageScene(424242, "PLAY", LoadType::Line, GameMode::Normal, false, false);
  AwaitMenu();
}

TEST_F(Road, TheWayBackReportsSnowflakesInHundredsAbove500) {
  // Up to 500 the count is sent as it is; above that it is divided by 100 and rounded down, so 501
  // and 599 both give 5, and 650 gives 6.
  const std::pair<int, std::string> kCounts[] = {{0, "0"},   {500, "500"}, {501, "5"},
                                                 {599, "5"}, {600, "6"},   {650, "6"}};
  for (const auto& [count, reported] : kCounts) {
    Profile().SetSnowFlower(count);
    // Empties the events gathered so far, so that the check below sees just this way back and also
    // fails if the event is sent twice.
    player.TakeEvents();
    Game().Stage2MenuScene();
    std::vector<std::string> sent;
    for (const SentEvent& event : player.TakeEvents()) {
      if (event.name == "xmas_snowcount") sent.push_back(*event.params.Find("snowflakes"));
    }
    EXPECT_THAT(sent, testing::ElementsAre(reported)) << count;
  }
}

TEST_F(Road, RetryAndNextEachCostAHeartAndReuseTheScene) {
  // Resumes and never taps, so the stage is lost by itself.
  const auto lose = [&] {
    ASSERT_TRUE(player.Until(kStartPanel));
    ASSERT_TRUE(ResumeStage(player));
    ASSERT_TRUE(player.Until("pfb_GameOverPanel", 30));
    player.Wait(3);
  };
  Choose(kBuiltInStage);
  lose();
  ASSERT_TRUE(player.Press("RestartButton"));
  lose();
  EXPECT_EQ(Game().Energy(), 18);

  // Keeps hold of the lost stage's manager. It must read as gone once the next stage is waiting,
  // and the game's own must be gone in the menu.
  const auto previous = Game().stageManager;
  const int next = Game().GetNextStageID();
  ASSERT_TRUE(Game().OnGameStageClickNextStage(next));
  ASSERT_TRUE(player.Until(kStartPanel));
  EXPECT_EQ(Game().NowStageID, next);
  EXPECT_FALSE(previous);
  EXPECT_EQ(Game().Energy(), 17);
  ASSERT_TRUE(player.Press("Back"));
  AwaitMenu();
  // The retry and the next stage each took a heart, 19 to 18 to 17. The next stage was left
  // unplayed, so its heart comes back.
  EXPECT_EQ(Game().Energy(), 18);
  EXPECT_FALSE(Game().stageManager);
}

TEST_F(Road, FiftyRoundsLeaveNothingBehind) {
  const auto round = [&](int number) {
    // The two map types in turn, left in the middle of play.
    ASSERT_TRUE(PlayStage(player, kBuiltInStage, number % 2 ? LoadType::Snake : LoadType::Line));
    player.Wait(0.3);
    player.Back();
    ASSERT_TRUE(player.Until("pfb_StagePanelPausePanel", 1));
    player.Wait(0.3);
    ASSERT_TRUE(player.Press("QuitButton"));
    ASSERT_TRUE(player.Until("pfb_GameOverPanel", 5));
    player.Wait(1);
    ASSERT_TRUE(player.Press("QuitButton"));
    AwaitMenu();
  };
  const auto census = [&] {
    // Gives delayed work from the last round time to finish before anything is counted.
    player.Wait(5);
    return std::array{World::ObjectCount(),
                      Scheduler::Count(),
                      EventHandler::ListenerCount(),
                      SimpleLocalization::Instance().ListenerCount(),
                      Game().onMenuSceneLoaded.Count(),
                      Game().onStageSceneLoaded.Count()};
  };

  // The first rounds make what is made on first use.
  for (int number = 0; number < 6; ++number) ASSERT_NO_FATAL_FAILURE(round(number));
  const auto before = census();
  // A fatal failure inside the lambda only leaves the lambda, so the macro is what stops the test.
  // Both loops run an even number of rounds and end on a Snake, so the two counts are taken after
  // the same kind of round.
  for (int number = 0; number < 50; ++number) ASSERT_NO_FATAL_FAILURE(round(number));
  EXPECT_EQ(census(), before);
}

}  // namespace
}  // namespace support
