/*
 * Takes the player from the end of a run to its result, with an offer in between when one is due.
 * ShowGameOverPanel clears the play panels, tries an interstitial and picks one of the PK result,
 * an offer or the plain result. Two saved counters decide on the offers, failures for VIP players
 * and interstitials for the others, and both restart through BeginsNewDay. An offer runs as a task
 * that waits until its panel is closed and then queues the result.
 */
#include "game/stage/flow/result_flow.h"

#include "game/ads/ads_const.h"
#include "game/core/shortcuts.h"
#include "game/core/ui_manager.h"
#include "game/data/player_data.h"
#include "game/data/stage.h"
#include "game/home/stage_menu_panel.h"
#include "game/modes/pk/pk_panel.h"
#include "game/modes/pk/pk_stage_panel.h"
#include "game/modes/pk/rival.h"
#include "game/services/push_event_button.h"
#include "game/stage/flow/run_booking.h"
#include "game/stage/stage_manager.h"
#include "game/stage_ui/stage_player_panel.h"

namespace game {
namespace {

/// A day's counter after its offer was shown.
constexpr int kOfferShown = -1;
constexpr int kFailuresForOffer = 5;
constexpr int kInterstitialsForOffer = 3;
constexpr float kOfferDelaySeconds = 1.5f;
/// So many returns to the menu bring up the VIP offer.
constexpr int kReturnsForVipOffer = 3;

// Leaves the marker alone, so after an offer the count stays at -1 and below the threshold until a
// new day resets it.
int CountUp(int count) { return count == kOfferShown ? count : count + 1; }

// Parses the text on the first call only; text that can't be parsed gives a default date, which is
// cached as well. Setters must therefore update the cache along with the profile.
DateTime ReadOnce(std::optional<DateTime>& cache, const std::string& ticks) {
  if (!cache) cache = DateTime::ParseTicks(ticks).value_or(DateTime());
  return *cache;
}

void ShowPKResult() {
  const Facade& facade = Game();
  Panels().stageMenuPanel->GetPKPanel()->ShowPanel_GameOverWaitOtherPlayers(
      facade.stageManager->score, StageManager::rival ? StageManager::rival->score : 0);
}

}  // namespace

void ResultFlow::ShowGameOverPanel() {
  Facade& facade = Game();
  if (!facade.stageManager) return;
  StageManager& run = *facade.stageManager;
  facade.ActiveCloudServicesObject();
  Log::Info("ShowGameOverPanel -> id:{} -> pk:{} -> Mode:{}", facade.NowStageID,
            StageManager::pkMode,
            StageManager::gameMode == GameMode::Normal ? "Normal" : "Endless");
  // Reads and clears the flag in one step. The old value is passed along from here, because the
  // static is already false when the result is booked.
  const bool firstPlay = std::exchange(StageManager::firstPlay, false);
  const Stage* stage = facade.Currentstage();
  if (facade.ClipType == ClipType::Game && run.isFinish > 0 && stage && !stage->unlocked) {
    // Finishing a stage that is still locked sets the counter straight to the threshold, with no
    // need for three returns.
    facade.count4Stage2Menu = kReturnsForVipOffer;
  }

  Panels().stagePlayerPanel->Owner().SetActive(false);
  Panels().pkStagePlayerPanel->Owner().SetActive(false);
  run.audioSource->Stop();
  Panels().HidePlayerItemPanel();
  const bool interstitialShown = facade.TryShowIns(AdsConst::Interstitial);
  facade.CameraHideStageLayer();
  // Answers false on its first call and true on its second, keeping that state inside the lambda.
  facade.actionQueue.PushAction(
      [waited = false](float) mutable { return std::exchange(waited, true); });

  // The order matters, as the offer checks also change the counters: a PK run skips them, and each
  // player type touches just its own.
  if (StageManager::pkMode) {
    facade.actionQueue.PushAction(run, CallAction(ShowPKResult));
  } else if (facade.IsVIP() && OffersUnlimitedRevives()) {
    facade.StartTask(Show1HRevivePopPanel(firstPlay));
  } else if (!facade.IsVIP() && OffersAdRemoval(interstitialShown)) {
    facade.StartTask(ShowRemovePopPanel(firstPlay));
  } else {
    QueueResult(firstPlay);
  }
}

// Saves the new day as it reports it, so a second call on that day gives false and the caller must
// use the answer at once. A clock set back before the saved time does not count as a new day.
bool ResultFlow::BeginsNewDay() {
  const DateTime now = DateTime::Now();
  const DateTime last = ChallengeFailedTime();
  if (last.DayOfYear() == now.DayOfYear() || last >= now) return false;
  SetChallengeFailedTime(now);
  return true;
}

bool ResultFlow::OffersUnlimitedRevives() {
  const StageManager& run = *Game().stageManager;
  if (run.isFinish > 0) return false;
  const int failures = CountUp(BeginsNewDay() ? 0 : ChallengeFailed4Day());
  // The fifth failure brings the offer, if the run can still be revived. If it can't, 5 is saved
  // and the next failure, the sixth, may bring it.
  const bool due = failures >= kFailuresForOffer && run.CanRevive();
  SetChallengeFailed4Day(due ? kOfferShown : failures);
  return due;
}

bool ResultFlow::OffersAdRemoval(bool interstitialShown) {
  PlayerData& profile = Profile();
  // Only an interstitial that was shown counts: from 2 the count goes to 3, and the offer is due.
  if (interstitialShown) {
    profile.SetCloseInsCount4Day(CountUp(BeginsNewDay() ? 0 : profile.CloseInsCount4Day()));
  }
  if (profile.CloseInsCount4Day() < kInterstitialsForOffer) return false;
  profile.SetCloseInsCount4Day(kOfferShown);
  return true;
}

Task ResultFlow::Show1HRevivePopPanel(bool firstPlay) {
  PushEventButton::PushEvent("Show_207_2InfiniteRevive");
  co_await ShowOfferThenResult(Panels().infiniteRevivePopupPanel, firstPlay);
}

Task ResultFlow::ShowRemovePopPanel(bool firstPlay) {
  PushEventButton::PushEvent("Show_207_2RemoveAd");
  co_await ShowOfferThenResult(Panels().removeAdpopupPanel, firstPlay);
}

// Closing the offer means deactivating its object, as the two Close methods below do; the loop
// checks that once a frame.
Task ResultFlow::ShowOfferThenResult(Handle<Object> offer, bool firstPlay) {
  Game().DisableBlockUIRaycastPanel();
  co_await WaitSeconds(kOfferDelaySeconds);
  offer->SetActive(true);
  while (offer->ActiveSelf()) co_await NextFrame();
  QueueResult(firstPlay);
}

void ResultFlow::QueueResult(bool firstPlay) {
  Facade& facade = Game();
  // Checked again because the stage manager may have gone while the offer was up.
  if (!facade.stageManager) return;
  facade.actionQueue.PushAction(*facade.stageManager, CallAction([&facade, firstPlay] {
    BookAndShowResult(*facade.stageManager, firstPlay);
  }));
}

void ResultFlow::CloseInfiniteRevivePopupPanel() {
  Panels().infiniteRevivePopupPanel->SetActive(false);
}

void ResultFlow::CloseRemoveAdPopupPanel() { Panels().removeAdpopupPanel->SetActive(false); }

void ResultFlow::UpdateAndSaveTopScore(int stageID, int value, int endlessScore) {
  // Saved scores can only rise. With 40 saved, a value of 25 keeps 40, and if the endless score is
  // 60, the manager's `topScore` becomes 60.
  value = std::max(value, Profile().GetTopScore(stageID));
  Profile().SetTopScore(stageID, value);
  if (endlessScore > Profile().GetEndlessScore(stageID)) {
    Profile().SetEndlessScore(stageID, endlessScore);
  }
  if (const auto manager = Game().stageManager) {
    manager->topScore = std::max(value, Profile().GetEndlessScore(stageID));
  }
}

DateTime ResultFlow::ChallengeFailedTime() {
  return ReadOnce(challengeFailedTime_, Profile().ChallengeFailedTime());
}

void ResultFlow::SetChallengeFailedTime(DateTime time) {
  challengeFailedTime_ = time;
  Profile().SetChallengeFailedTime(time.TicksText());
}

int ResultFlow::ChallengeFailed4Day() const { return Profile().ChallengeFailed4Day(); }

void ResultFlow::SetChallengeFailed4Day(int count) { Profile().SetChallengeFailed4Day(count); }

DateTime ResultFlow::GameOverPopButtonWhileDate() {
  return ReadOnce(gameOverPopButtonWhileDate_, Profile().GameOverPopButtonWhileDate());
}

void ResultFlow::SetGameOverPopButtonWhileDate(DateTime date) {
  gameOverPopButtonWhileDate_ = date;
  Profile().SetGameOverPopButtonWhileDate(date.TicksText());
}

}  // namespace game
