#include "engine/scene/world.h"
#include "engine/task/scheduler.h"
#include "game/core/facade.h"
#include "game/data/ktr_resource_manager.h"
#include "game/data/player_data.h"
#include "game/data/stage.h"
#include "game/localization/simple_localization.h"
#include "support/stage_play.h"

namespace support {
namespace {

using namespace game;

constexpr int kBuiltInStage = 999;
constexpr int kRemoteStage = 9;
constexpr const char* kStartPanel = "pfb_StartByWaitPlayerInputPanel";

class Road : public testing::Test {
 protected:
  void SetUp() override {
    player.SkipFirstRun();
    player.Store().Set("Energy", 20);
    player.Store().Set("RemovePopAds", 1);
    ASSERT_TRUE(player.Menu());
    ASSERT_TRUE(player.ClosePopUps());
  }

  static Facade& Game() { return Facade::Instance(); }

  /// Asks for a stage as its button does, and runs until its load has begun.
  void Choose(int id) {
    ASSERT_TRUE(Game().OnMenuSceneClickPlay(id, true, "PLAY"));
    ASSERT_TRUE(player.WaitFor([] { return Game().gameState == Facade::GameState::Play; }, 2));
  }

  void AwaitMenu() {
    ASSERT_TRUE(player.WaitFor([] { return Game().gameState == Facade::GameState::Menu; }, 30));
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
  Stage& stage = *Game().GetStageByID(kBuiltInStage);
  stage.diyStageFileName = "stage_missing";
  Choose(kBuiltInStage);
  AwaitMenu();
  EXPECT_EQ(Game().Energy(), 19);

  stage.diyStageFileName = "stage_falling";
  ASSERT_TRUE(WriteFile(KTRResourceManager::stagePath() / "stage_falling", "9\n8\n7\n6\n5\n4\n"));
  Choose(kBuiltInStage);
  EXPECT_TRUE(player.WaitFor([] { return Player::ShowsText("could not be loaded"); }, 3));
  AwaitMenu();
  EXPECT_EQ(Game().Energy(), 18);

  player.SetNetwork(platform::Reachability::None);
  Choose(kRemoteStage);
  AwaitMenu();
  EXPECT_EQ(Game().Energy(), 18);
  player.TakeErrors();
}

TEST_F(Road, RetryAndNextEachCostAHeartAndReuseTheScene) {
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

  const auto previous = Game().stageManager;
  const int next = Game().GetNextStageID();
  ASSERT_TRUE(Game().OnGameStageClickNextStage(next));
  ASSERT_TRUE(player.Until(kStartPanel));
  EXPECT_EQ(Game().NowStageID, next);
  EXPECT_FALSE(previous);
  EXPECT_EQ(Game().Energy(), 17);
  ASSERT_TRUE(player.Press("Back"));
  AwaitMenu();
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
  for (int number = 0; number < 50; ++number) ASSERT_NO_FATAL_FAILURE(round(number));
  EXPECT_EQ(census(), before);
}

}  // namespace
}  // namespace support
