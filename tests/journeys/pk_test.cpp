/*
 * Plays whole matches against a rival from the menu and checks what each one leaves in the
 * profile: diamonds, hearts, the record and the count of matches. The fixture opens the PK page
 * and notes the diamonds first, so that payments can be read as differences. A test then starts a
 * match, taps part of the song, dies, and waits for the page to reach a state or leaves before the
 * result is in. Other tests cut the network at different moments to see whether the heart is
 * spent.
 */
#include <gmock/gmock.h>

#include "game/core/shortcuts.h"
#include "game/localization/simple_localization.h"
#include "game/modes/pk/pk_panel.h"
#include "game/modes/pk/rival.h"
#include "game/stage/stage_manager.h"
#include "journeys/home_page.h"
#include "support/stage_play.h"

namespace game {
namespace {

using State = PKPanel::State;
using platform::Reachability;
using support::ReportStage;

/// A player on the PK page, with hearts enough that none comes back by itself.
class Duel : public testing::Test {
 protected:
  static constexpr int kHearts = 20;

  void SetUp() override {
    ASSERT_TRUE(player.Press("PKTab"));
    diamonds = Profile().Diamond();
  }

  static PKPanel& Page() { return *Panels().stageMenuPanel->GetPKPanel(); }
  // Matches, wins, streak and losses, in this order: {2, 1, 0, 1} is a win and then a loss, which
  // set the streak back to 0.
  static std::array<int, 4> Record() {
    return {Profile().PK_Times(), Profile().PK_Win(), Profile().PK_WinStreak(),
            Profile().PK_Lose()};
  }

  void Reach(State state, double seconds = 60) {
    ASSERT_TRUE(player.WaitFor([=] { return Page().state == state; }, seconds));
  }

  void AwaitStart() {
    ASSERT_TRUE(player.Until("pfb_StartByTimeCountPanel", 20));
    ASSERT_TRUE(player.WaitFor([] { return StageManager::Instance()->moving; }, 10));
  }

  /// Hits the targets up to that share of the song, and then dies.
  void Play(float share) {
    AwaitStart();
    std::vector<float> taps = ReportStage()->taps;
    // In a song of 100 s, a share of 0.45 keeps the taps up to 45 s. A share of 0 drops every tap
    // after the start, so the player hits nothing.
    std::erase_if(taps,
                  [=](float tap) { return tap > share * StageManager::Instance()->clipLengh; });
    support::TapAt(player, taps);
    ASSERT_TRUE(player.Until("pfb_PKPanel", 20));
  }

  void Leave() {
    ASSERT_TRUE(player.Press("Result/Back"));
    ASSERT_TRUE(player.Press("Quit"));
    player.Settle();
    EXPECT_TRUE(InMenu());
    // The pointer is static, so it does not go away with the stage by itself.
    EXPECT_FALSE(StageManager::rival) << "the rival outlives its stage";
  }

  HomePage player{{{"Energy", kHearts}, {"RemovePopAds", 1}}};
  int diamonds = 0;
};

TEST_F(Duel, AWinPaysTripleWithTheAdAndARematchCanBeLost) {
  Game().ClipType = ClipType::DIY;
  ASSERT_TRUE(player.Press("Match"));
  Play(0.45f);
  const int firstStage = Game().NowStageID;
  EXPECT_EQ(Game().ClipType, ClipType::Game);
  EXPECT_TRUE(StageManager::rival->death);
  Reach(State::GameOver);
  player.Wait(5);
  EXPECT_TRUE(player.Shown("Win"));
  EXPECT_EQ(Profile().Diamond() - diamonds, 80);
  ASSERT_TRUE(player.Press("Reward"));
  // The sum is right only once the reward has been paid: 80 from the win and 160 more make three
  // times the prize.
  ASSERT_TRUE(player.WaitFor([&] { return !player.Shown("Reward"); }, 30));
  EXPECT_EQ(Profile().Diamond() - diamonds, 240);
  EXPECT_EQ(Record(), (std::array{1, 1, 1, 0}));

  ASSERT_TRUE(player.Press("Rematch"));
  Play(0);
  EXPECT_NE(Game().NowStageID, firstStage);
  Reach(State::GameOver);
  player.Wait(30);
  EXPECT_TRUE(player.Shown("Lose"));
  EXPECT_FALSE(player.Shown("Reward"));
  EXPECT_EQ(Record(), (std::array{2, 1, 0, 1}));
  EXPECT_EQ(Game().Energy(), kHearts - 2);
  EXPECT_EQ(Profile().MatchTimes(), 2);
  Leave();
}

TEST_F(Duel, TheResultOfAMatchLeftEarlyArrivesLaterAndPaysOnce) {
  ASSERT_TRUE(player.Press("Match"));
  Play(0.22f);
  ASSERT_EQ(Page().state, State::GameOverWait);
  const std::string score = std::to_string(ReportStage()->score);
  Leave();
  EXPECT_FALSE(Page().red->ActiveSelf());
  ASSERT_TRUE(player.WaitFor([] { return Page().red->ActiveSelf(); }, 30));
  // The mark only announces the result; the record changes after the page has been opened.
  EXPECT_EQ(Record(), (std::array{0, 0, 0, 0}));

  diamonds = Profile().Diamond();
  ASSERT_TRUE(player.Press("PKTab"));
  player.Wait(0.5);
  EXPECT_TRUE(player.ShowsText(score));
  EXPECT_FALSE(Object::FindActive("PKHisTimer"));
  ASSERT_TRUE(player.Press("PlayAgain"));
  AwaitStart();
  EXPECT_EQ(Profile().Diamond() - diamonds, 80);
  EXPECT_EQ(Record(), (std::array{1, 1, 1, 0}));
  EXPECT_EQ(Profile().MatchTimes(), 1);
}

TEST_F(Duel, ARivalWhoPassesAndEndsInOneFrameWinsOnce) {
  ASSERT_TRUE(player.Press("Match"));
  Play(0.22f);
  // Passing the player and dying can each settle the match. With no Wait between them both fall in
  // one frame, and settling twice would show as two matches and two losses.
  StageManager::rival->ScoreUP(5000);
  StageManager::rival->GoDie();
  player.Wait(1);
  EXPECT_EQ(Record(), (std::array{1, 0, 0, 1}));
}

TEST_F(Duel, TheRivalScoresByTheStagesRulesAndSkipsEmptySections) {
  ASSERT_TRUE(player.Press("Match"));
  AwaitStart();
  const Handle<StageManager> stage = StageManager::Instance();
  stage->Pasue();
  const Handle<StageController> line = stage->controllers.front();
  // Steps a separate rival through 100 updates of 0.1 s, 10 s in all, well past the last time
  // point used, which is 3. With `atOnce` the score is complete before these steps, and they must
  // add nothing to it.
  const auto play = [&](std::vector<Handle<StageController>> sections, bool atOnce) {
    Rival& rival = Object::Create("Other rival").Add<Rival>();
    rival.Init(std::move(sections), stage);
    rival.StartPlay();
    if (atOnce) rival.UpdateUntilFinish();
    for (int step = 0; step < 100; ++step) rival.RivalUpdate(0.1f);
    EXPECT_TRUE(rival.finish);
    return rival.score;
  };
  for (const bool atOnce : {false, true}) {
    EXPECT_EQ(play({}, atOnce), 0);
    line->inputTimePoints = {};
    EXPECT_EQ(play({line, line}, atOnce), 0);
    line->inputTimePoints = {1, 2, 3};
    // Each hit pays two more than the one before, so three make 36, whether stepped or finished at
    // once.
    EXPECT_EQ(play({line}, atOnce), 10 + 12 + 14);
  }
}

TEST_F(Duel, AMatchThatDoesNotStartCostsNothing) {
  // `presses` counts the matches asked for while online: the press without a network leaves it at
  // 0, but one that finds no stage, or loses the network while matching, still adds 1.
  const auto expectRefused = [&](int presses) {
    player.Wait(1.5);
    EXPECT_TRUE(player.ShowsText(SimpleLocalization::GetText(
        "Net-connection\u00A0failed,\u00A0please\u00A0try\u00A0later.")));
    EXPECT_EQ(Page().state, State::Main);
    EXPECT_EQ(Game().Energy(), kHearts);
    EXPECT_EQ(Profile().MatchTimes(), presses);
    player.SetNetwork(Reachability::LocalArea);
    // Gives the message time to go, as one still on the screen would pass for that of the next
    // case.
    player.Wait(5);
  };
  player.SetNetwork(Reachability::None);
  ASSERT_TRUE(player.Press("Match"));
  expectRefused(0);

  Profile().SetPK_BlackList(fmt::format("{}", fmt::join(Game().GetStageIDList(), ",")));
  ASSERT_TRUE(player.Press("Match"));
  expectRefused(1);

  Profile().SetPK_BlackList("999");
  ASSERT_TRUE(player.Press("Match"));
  Reach(State::Matching);
  EXPECT_FALSE(player.FindControl("HomeTab"));
  player.SetNetwork(Reachability::None);
  expectRefused(2);

  Game().EnergyUP(-kHearts);
  ASSERT_TRUE(player.Press("Match"));
  EXPECT_TRUE(player.Until("pfb_BuyPlayerItemPanel", 1));
  EXPECT_EQ(Page().state, State::Main);
}

TEST_F(Duel, AFailedRematchGoesBackToTheMenuWithItsHeart) {
  ASSERT_TRUE(player.Press("Match"));
  Play(0);
  ASSERT_TRUE(player.Press("Rematch"));
  Reach(State::Matching);
  player.SetNetwork(Reachability::None);
  player.Wait(1);
  EXPECT_TRUE(InMenu());
  EXPECT_EQ(Scenes::ActiveName(), "Menu");
  // The one heart gone is the first match's; the rematch that failed while matching takes none.
  EXPECT_EQ(Game().Energy(), kHearts - 1);
}

TEST_F(Duel, ALostConnectionForfeitsTheMatch) {
  // The hearts are counted from the start of the test, so the second call expects 2. The last
  // press opens the page again, ready for another match.
  const auto expectForfeit = [&](int heartsSpent) {
    ASSERT_TRUE(player.Until("NetError", 20));
    player.SetNetwork(Reachability::LocalArea);
    player.Wait(1);
    ASSERT_TRUE(player.Press("OK"));
    player.Settle();
    EXPECT_EQ(Game().Energy(), kHearts - heartsSpent);
    EXPECT_EQ(Record(), (std::array{0, 0, 0, 0}));
    ASSERT_TRUE(player.Press("PKTab"));
  };
  ASSERT_TRUE(player.Press("Match"));
  AwaitStart();
  player.SetNetwork(Reachability::None);
  expectForfeit(1);

  // Only the rival notices a gap in the countdown, and would never end.
  ASSERT_TRUE(player.Press("Match"));
  ASSERT_TRUE(player.Until("pfb_StartByTimeCountPanel", 20));
  player.SetNetwork(Reachability::None);
  player.Wait(0.5);
  player.SetNetwork(Reachability::LocalArea);
  expectForfeit(2);
}

}  // namespace
}  // namespace game
