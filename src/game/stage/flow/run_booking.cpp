/*
 * Turns the state of an ended run into profile records, events and the result screen.
 * BookAndShowResult makes one Booking for the run and calls its steps in a fixed order, because
 * later steps read what earlier ones leave in the run or the profile. Old records are picked up
 * before they are overwritten, so the screen can set them against the new values. Unlock panels
 * are queued last, after the result screen has been shown.
 */
#include "game/stage/flow/run_booking.h"

#include "game/core/shortcuts.h"
#include "game/core/ui_manager.h"
#include "game/data/app_const.h"
#include "game/data/player_data.h"
#include "game/data/stage.h"
#include "game/home/player_item_panel.h"
#include "game/services/push_event_button.h"
#include "game/stage/stage_manager.h"
#include "game/stage/stage_rules.h"
#include "game/stage_ui/result/game_over_panel.h"
#include "game/tools/gm_controller.h"

namespace game {
namespace {

/// One run's entries in the profile.
class Booking {
 public:
  explicit Booking(StageManager& run) : run_(run) {}

  // Keeps a cup count only if it beats the stored one, and only in endless mode. The new count is
  // stored before GetAllCup is read, so that the text shows the new total.
  void Cups() {
    if (StageManager::gameMode != GameMode::Endless || profile_.GetCup(id_) >= run_.gotCupCount) {
      return;
    }
    profile_.SetCup(id_, run_.gotCupCount);
    Panels().playerItemPanel->UpdateCupText(facade_.GetAllCup());
  }

  // The old best is read before the update event goes out, since milestones are judged against the
  // record from before the run. The reward is added to finalRewardDiamond, so this must run once
  // per run.
  void Milestones() {
    const int best = profile_.GetStageTopDiamond(id_);
    run_.rewardDiamondIndex = PassedMilestones(StageManager::targetDiamond, best, run_.diamond);
    for (const int i : run_.rewardDiamondIndex) {
      run_.finalRewardDiamond += StageManager::rewardDiamond[i];
    }
    if (best < run_.diamond && unlocked_) {
      EventHandler::ExecuteEvent(EventConst::UpdateStageTopDiamond, id_, run_.diamond);
    }
  }

  // Runs played automatically neither change the score record nor send a rank.
  void Score() {
    if (run_.autoPlay || GMController::stageAutoMode) return;
    if (run_.topScore < run_.score && unlocked_) {
      // A non-zero normalScore is booked as the normal record, apart from the full score. With
      // normalScore 600 and score 850 the call gets 600 and 850; with normalScore 0 it gets 850
      // twice.
      facade_.UpdateAndSaveTopScore(id_, run_.normalScore != 0 ? run_.normalScore : run_.score,
                                    run_.score);
    }
    // Read after the update above, so a new record can be included. An endless record alone is
    // enough to send the event, but the value sent is the normal one.
    const int best = profile_.GetTopScore(id_);
    if (gameSong_ && std::max(best, profile_.GetEndlessScore(id_)) != 0) {
      EventHandler::ExecuteEvent(EventConst::SendStageScore2Rank, id_, StageName(), best);
    }
  }

  // Only the diamonds picked up are added here; the milestone reward goes to the result screen
  // through Result. A finished run earns a heart unless the player already has MaxHeartNum.
  void DiamondsAndHeart() {
    facade_.UpdatePlayerDiamond(profile_.Diamond() + run_.diamond);
    if (run_.isFinish > 0) {
      if (profile_.Energy() < AppConst::MaxHeartNum) facade_.EnergyUP(1);
      return;
    }
    facade_.PlaySound("Failed", false);
    if (profile_.Energy() < 1) PushEventButton::PushEvent("", "", "", "Heart0");
  }

  /// True when the stage has gained crowns.
  bool Crowns() {
    // The gain is added by hand because the totals are read before the events below go out. With 1
    // crown stored, 3 in this run and 10 overall, `gained` is 2, `total` is 12 and the user level
    // event gets 10 and 12. A run with fewer crowns than stored gains 0, never less.
    if (!unlocked_) return false;
    const int before = profile_.GetCrown(id_);
    const int gained = std::max(0, run_.crown - before);
    const int total = facade_.GetAllCrown() + gained;
    if (gained > 0) {
      Panels().UpdatePlayerItemPanelCrownText(total);
      PushEventButton::PushUserLevel(total - gained, total);
      EventHandler::ExecuteEvent(EventConst::CrownUP);
    }
    // Sent even without a gain, as the progress may have improved; a lower progress or crown count
    // than the stored one is not passed on.
    EventHandler::ExecuteEvent(EventConst::UpdateProgressAndCrownAndCup, id_,
                               std::max(profile_.GetStageProgress(id_), run_.Percent()),
                               before + gained, facade_.GetCup(id_));
    EventHandler::ExecuteEvent(EventConst::PostCrown2Rank, total);
    EventHandler::ExecuteEvent(EventConst::PostSnow2Rank, profile_.SnowFlower());
    return gained > 0;
  }

  void Report() const {
    const std::string id = std::to_string(id_);
    PushEventButton::PushEvent("Show_207",
                               {{"d", run_.finalRewardDiamond > 0 ? "1" : "0"}, {"sid", id}});
    if (run_.Percent() == 100) PushEventButton::PushEvent("Finish", {{"stageID", id}});
  }

  /// Gives the best count before this run.
  int PerfectHits() {
    // The old best is returned even when a higher one has just been stored, because Result needs
    // both.
    const int best = profile_.GetStageBestPerfect(id_);
    if (best < run_.playerPerfect) profile_.SetStageBestPerfect(id_, run_.playerPerfect);
    return best;
  }

  // Both arguments must predate the booking. With an old perfect count of 40 and 55 in this run,
  // the screen gets 40 as old and 55 as top.
  RunResult Result(int oldTopScore, int oldPerfectCount) const {
    return {.oldPerfectCounr = oldPerfectCount,
            .beatCount = run_.beatCount(),
            .perfectCount = run_.playerPerfect,
            .topPerfectCount = std::max(oldPerfectCount, run_.playerPerfect),
            .roundCount = run_.isFinish,
            .MusicName = StageName(),
            .cupNum = run_.gotCupCount,
            .crownNum = run_.crown,
            .diamond = run_.diamond,
            .rewardDiamond = run_.rewardDiamondIndex,
            .score = run_.score,
            .topScore = oldTopScore,
            .progress = run_.stageProgressValue(),
            .stageDiamondCount = stage_ ? stage_->diamondMaxNum : 0,
            .showDoubleRewardButton = gameSong_ && run_.finalRewardDiamond > 0,
            .rewardDiamonds = run_.finalRewardDiamond};
  }

 private:
  /// A DIY stage is named after its song.
  std::string StageName() const { return stage_ ? stage_->stageName : ""; }

  StageManager& run_;
  // Members are initialised in the order of declaration, so facade_ has to stay ahead of the
  // fields that read it, and unlocked_ after id_ and profile_.
  Facade& facade_ = Game();
  PlayerData& profile_ = *facade_.playerData;
  const int id_ = facade_.NowStageID;
  const Stage* const stage_ = facade_.Currentstage();
  const bool gameSong_ = facade_.ClipType == ClipType::Game;
  /// A locked stage can be tried, but keeps no records.
  const bool unlocked_ = profile_.GetStageUnlocked(id_) == 1 || facade_.IsVIP();
};

}  // namespace

void BookAndShowResult(StageManager& run, bool firstPlay) {
  Facade& facade = Game();
  Panels().ShowPlayerItemPanelAndHideCrownItem();
  Panels().UpdatePlayerItemPanelEnergyTextAndHideTimeCount(Profile().Energy());

  Booking booking(run);
  // Taken before Score, so the screen gets the record the run had to beat.
  const int oldTopScore = run.topScore;
  booking.Cups();
  booking.Milestones();
  if (run.crown > 1) facade.TryShowPraisePanel();
  booking.Score();
  booking.DiamondsAndHeart();
  const bool gainedCrowns = booking.Crowns();
  booking.Report();
  // Comes after Milestones, which fills in the reward list and sum that Result copies.
  Panels().gameOverPanel->Show(booking.Result(oldTopScore, booking.PerfectHits()));

  // A first play queues its unlock panel even without new crowns; later plays try an unlock only
  // after a gain. `firstPlay` is captured by value because the queue may run this after the
  // function has returned.
  if (!firstPlay && !gainedCrowns) return;
  facade.actionQueue.PushAction(CallAction([&facade, firstPlay] {
    firstPlay ? facade.ShowUnlockPanelCallByFirstPlayLitterStar()
              : facade.TryUnlockStageWithCrown();
  }));
}

}  // namespace game
