/*
 * Decides whether an interstitial may run now, and requests it over the event bus. `TryShowIns`
 * checks the player's exemption, then the pacing, then whether an ad is ready, and changes the
 * pacing state only once all three pass. The rest counts the day's rewarded ads and leads the
 * player into a stage unlocked by one.
 */
#include "game/ads/advertising.h"

#include "game/ads/ad_log.h"
#include "game/ads/ads_manager.h"
#include "game/ads/interstitial_rule.h"
#include "game/core/events/event_const.h"
#include "game/core/events/event_handler.h"
#include "game/core/shortcuts.h"
#include "game/core/ui_manager.h"
#include "game/data/player_data.h"
#include "game/data/stage.h"
#include "game/services/push_event_button.h"
#include "game/stage_ui/result/game_over_panel.h"

namespace game {
namespace {

// A first launch has its own settings and no time interval: it passes `nullopt` where later
// launches pass `OldUserInsIntervalTime`.
InterstitialPacing PacingOf(const PlayerData& player, bool firstLaunch) {
  if (firstLaunch) {
    return {player.NewUserShowIns() == 1, player.NewUserFirstInsInterval2(),
            player.NewUserInsInterval2(), std::nullopt};
  }
  return {player.OldUserShowIns() == 1, player.OldUserFirstInsInterval(),
          player.OldUserInsInterval2(), player.OldUserInsIntervalTime()};
}

}  // namespace

bool Advertising::RemovePopAds() const { return Game().IsVIP() || Profile().RemovePopAds() == 1; }

bool Advertising::CanPlayInsAd() const { return Game().AdIsExpiration() && !RemovePopAds(); }

bool Advertising::TryShowIns(const std::string& insID) {
  PlayerData& player = Profile();
  LogAds(fmt::format("[InsAd] insCount:{}", player.Count4Ins()));
  LogAds(fmt::format("[InsAd] OpenGameCount:{}", player.OpenGameCount()));
  LogAds(fmt::format("[InsAd] ReviveShow:{}", player.RevivePanelShowIns()));

  // Read once, so that the elapsed time tested here and the start of the next interval are the
  // same instant.
  const DateTime now = DateTime::Now();
  const InterstitialHistory history{showInsTime, player.Count4Ins(),
                                    (now - preShowInsDateTime).TotalSeconds()};
  if (!CanPlayInsAd() || !InterstitialIsDue(PacingOf(player, Game().IsFirstOpenGame()), history)) {
    return false;
  }

  // Sent before the readiness check, so it also counts the due moments for which no ad was ready.
  PushEventButton::PushEvent(PushEventType::adinsert_shouldshow, {{"ins", insID}});
  if (!AdsManager::Instance().IsInterstitialReady(insID)) {
    LogAds("[InsAd] IsInterstitialReady:false");
    PushEventButton::PushEvent("207", "420", "510", PushEventType::ADInsert);
    PushEventButton::PushEvent(PushEventType::ADInsert_call_fail, {{"ins", insID}});
    return false;
  }

  Game().DisableBlockUIRaycastPanel();
  PushEventButton::PushEvent(PushEventType::ADInsert_call, {{"ins", insID}});
  // Reset only past the readiness check. When no ad is ready, a count of 3 stays 3, and the next
  // call can try again.
  player.SetCount4Ins(0);
  EventHandler::ExecuteEvent(EventConst::ShowInsAD, insID);
  ++showInsTime;
  preShowInsDateTime = now;
  return true;
}

void Advertising::RewardCount4DayAdd1() {
  PlayerData& player = Profile();
  player.SetRewardCount4Day(player.RewardCount4Day() + 1);
}

void Advertising::OnDidGive_UnlockWithADStage() {
  const Stage* stage = Game().GetStageByID(Game().unlockWithADTargetStageID);
  if (!stage) return;
  Game().UnlockStage(stage->id);
  // An unlock from the menu goes straight into play; one from the result screen hides that panel
  // and opens the map choice instead.
  if (!Game().unlockStageWithADInGameOverPanel) {
    Game().OnMenuSceneClickPlay(stage->id, false, "UnlockStageAD");
    return;
  }
  Panels().gameOverPanel->Owner().SetActive(false);
  Game().DIYChooseMapPanelshow(stage->id, "NEXT", true, stage->mix, false, 0, stage->difficulty);
}

}  // namespace game
