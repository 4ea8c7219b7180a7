/*
 * Takes a run from the figure's death to either a resumed run or the result screen. A death queues
 * a short hold and a wait for the burst, then opens the revive panel or the game-over panel. The
 * panel's click handlers check what the player holds, and either open a buy panel or pay and go on
 * to Revive, where every way of paying ends. When a heart is due, Revive is handed to the queued
 * heart deduction as a callback, and a raycast block stays up until Revive removes it.
 */
#include "game/stage/flow/revive_flow.h"

#include "game/ads/ads_const.h"
#include "game/ads/ads_manager.h"
#include "game/core/queue/steps.h"
#include "game/core/shortcuts.h"
#include "game/core/ui_manager.h"
#include "game/data/app_const.h"
#include "game/data/player_data.h"
#include "game/data/stage.h"
#include "game/localization/simple_localization.h"
#include "game/modes/pk/rival.h"
#include "game/services/push_event_button.h"
#include "game/stage/effects/bursts.h"
#include "game/stage/pool_manager.h"
#include "game/stage/stage_manager.h"
#include "game/stage/stage_rules.h"
#include "game/stage_ui/revive_panel.h"

namespace game {
namespace {

/// Whatever is queued after a death waits at least this long.
constexpr float kDeathHoldSeconds = 1;

RevivePanel& Offer() { return *Panels().revivePanel; }
std::string StageID() { return std::to_string(Game().NowStageID); }
std::string WaitTime() { return std::to_string(Profile().ReviveWaitTime0425()); }

// A revive also counts as held at a count of 0 while ReviveIsExpiration is false; Revive takes no
// item in that state.
bool HoldsRevive() { return Profile().Resurrection() > 0 || !Game().ReviveIsExpiration(); }

// Sends nothing when there is no current stage or it belongs to another festival.
void ReportOnChristmasStage(const std::string& eventPrefix) {
  const Stage* stage = Game().Currentstage();
  if (stage && stage->festival == Festival::Christmas) {
    PushEventButton::PushEvent(eventPrefix + StageID());
  }
}

// The two buttons exclude each other, so the panel offers one way to pay at a time.
void ShowPayButton(bool byAd) {
  Offer().continueByRewardButton->Owner().SetActive(byAd);
  Offer().continueByDiamondButton->Owner().SetActive(!byAd);
}

// The lure goes on a line above the question, and only in normal mode. The null test comes first
// because the last line dereferences `lure`.
std::string HintText(int percent) {
  std::string question = SimpleLocalization::GetTextFixArabic("Continue from the last checkpoint?");
  const auto lure = ChooseReviveLure(percent, Profile().GetStageProgress(Game().NowStageID));
  if (!lure || StageManager::gameMode != GameMode::Normal) return question;
  return SimpleLocalization::GetTextFixArabic(lure->key, lure->percent) + "\n" + question;
}

// The heart goes before the animation is queued, so the balance is already lower while the node
// waits. `withRevive` is captured by value because the callback outlives this call.
void SpendHeartAndRevive(bool withRevive) {
  Facade& facade = Game();
  facade.ShowBlockUIRaycastPanel();
  facade.EnergyUP(-1);
  facade.actionQueue.PushNode(
      Panels().GetEnergyDeductNode(true, [withRevive] { Game().Revive(withRevive); }));
}

}  // namespace

// A non-null controller also proves that stageManager is set, since stageController() gives null
// without a manager.
void ReviveFlow::PlayerDie(bool revive) {
  if (Game().stageController()) Game().stageManager->PlayerDie(revive);
}

void ReviveFlow::OnPlayerDie(StageController& controller, bool canRevive) {
  Facade& facade = Game();
  facade.PlaySound("Die", false);
  const auto burst = facade.poolManager->lineStageBoomPool->Allocate();
  burst->PlayEffect(controller.Owner().Position());
  controller.StopTasks();
  controller.skinGO->SetActive(false);
  if (StageManager::pkMode && StageManager::rival) StageManager::rival->OnPlayerDie();

  // The hold runs first, then the second action is polled until it returns true. The burst plays
  // meanwhile, so the panel opens at the later of the two ends: a burst of 0.6 s opens it after
  // about 1 s, one of 1.4 s after about 1.4 s.
  facade.actionQueue.PushAction(DelayAction(kDeathHoldSeconds))
      .PushAction(controller, [burst, canRevive](float) {
        if (burst->Owner().ActiveSelf()) return false;
        canRevive ? Game().ShowRevivePanel() : Game().ShowGameOverPanel();
        return true;
      });
}

void ReviveFlow::ShowRevivePanel() {
  Facade& facade = Game();
  ReportOnChristmasStage("xmas_show_revicve_");
  if (Profile().RevivePanelShowIns() != 0) facade.TryShowIns(AdsConst::Interstitial);
  facade.stageManager->audioSource->SetVolume(0.5f);

  // A held revive uses the reward button too, even with no ad ready. The diamond button comes up
  // only when there is neither a revive nor an ad.
  const bool byAd = HoldsRevive() || AdsManager::Instance().IsRewardReady();
  Offer().showSmallContinueButton = true;
  Offer().continueButton->Owner().SetActive(false);
  ShowPayButton(byAd);
  PushEventButton::PushEvent("ad_shouldshow", {{"p", "revive"}});
  if (byAd) PushEventButton::PushEvent("ad_buttonshow", {{"p", "revive"}});

  const int percent = facade.stageManager->Percent();
  Offer().progressText->SetText(fmt::format("{}%", percent));
  Offer().Owner().SetActive(true);
  Offer().hintText->SetText(HintText(percent));
  PushEventButton::PushEvent("Show_206", {{"sid", StageID()}, {"wt", WaitTime()}});
  Panels().ShowPlayerItemPanelAndHideCrownItem();
  Panels().UpdatePlayerItemPanelEnergyTextAndHideTimeCount(Profile().Energy());
}

void ReviveFlow::CloseRevivePanel() {
  Offer().Owner().SetActive(false);
  Log::Info("Close");
}

// Both checks come before anything is spent. With one revive, no hearts and HeartIsExpiration
// true, the energy panel opens and the revive is kept.
bool ReviveFlow::OnClickReviveAtRevivePanel() {
  if (!HoldsRevive()) {
    ShowBuyRevivePanelAndStopRevivePanelTimeCount();
    return false;
  }
  if (Profile().Energy() <= 0 && Game().HeartIsExpiration()) {
    ShowBuyEnergyPanelAndStopRevivePanelTimeCount();
    return false;
  }
  ReviveAfterPlayAnim();
  return true;
}

// A balance of exactly ReviveDiamond is enough. Hearts are not checked here, because the diamond
// path goes on without one when none is left.
bool ReviveFlow::OnClickReviveAtRevivePanelWithDiamond() {
  if (Profile().Diamond() < AppConst::ReviveDiamond) {
    Panels().ShowBuyDiamondPanelAndStopRevivePanelTimeCount();
    return false;
  }
  ReviveAfterPlayAnimWithDiamond();
  return true;
}

void ReviveFlow::OnClickReviveByRewardAdButton() {
  Offer().Pause();
  if (AdsManager::Instance().IsRewardReady()) Offer().skipButton->Owner().SetActive(true);
  PushEventButton::PushEvent("xmas_adrevice_" + StageID());
}

// The reward is first booked as an item, which Revive(true) then takes back if ReviveIsExpiration
// holds, so a count of 0 goes to 1 and back to 0. With no hearts left, Revive is called directly
// and no heart is deducted.
void ReviveFlow::OnReviveByRewardAdFinish() {
  Game().UpdateResurrectionAndUI(Profile().Resurrection() + 1);
  Profile().Energy() <= 0 ? Revive(true) : ReviveAfterPlayAnim();
  PushEventButton::PushEvent("Revive", {{"sid", StageID()}, {"rt", "ad"}, {"wt", WaitTime()}});
}

bool ReviveFlow::ShowReviveByDiamondButtonAtRevivePanel() {
  ShowPayButton(false);
  Offer().RePlay();
  PushEventButton::PushEvent("Show_DiamondRevive", {{"p", StageID()}, {"wt", WaitTime()}});
  return true;
}

void ReviveFlow::ShowBuyRevivePanelAndStopRevivePanelTimeCount() {
  Panels().ShowBuyRevivePanelAndStopRevivePanelTimeCount();
}

void ReviveFlow::ShowBuyEnergyPanelAndStopRevivePanelTimeCount() {
  Panels().ShowBuyEnergyPanelAndStopRevivePanelTimeCount();
}

// Callers must have made sure of a heart, or that none is needed; the energy is not checked again
// here.
void ReviveFlow::ReviveAfterPlayAnim() {
  Offer().Pause();
  Game().HeartIsExpiration() ? SpendHeartAndRevive(true) : Revive(true);
}

// The caller must have checked the balance, as the price is taken without a test. Revive gets
// false on both routes below, since the diamonds stand in for the revive item.
void ReviveFlow::ReviveAfterPlayAnimWithDiamond() {
  Facade& facade = Game();
  facade.UpdatePlayerDiamond(Profile().Diamond() - AppConst::ReviveDiamond);
  Offer().Pause();
  if (facade.HeartIsExpiration() && Profile().Energy() > 0) return SpendHeartAndRevive(false);
  facade.ShowBlockUIRaycastPanel();
  facade.actionQueue.PushAction(CallAction([this] { Revive(false); }));
}

// Does the actual restart, so payment in hearts or diamonds must be settled before the call. Only
// the revive item is taken here, and only when ReviveIsExpiration is true.
void ReviveFlow::Revive(bool withRevive) {
  Facade& facade = Game();
  if (Facade::LogEnabled()) Log::Info("Revive:{}", withRevive);
  if (withRevive && facade.ReviveIsExpiration()) {
    facade.UpdateResurrectionAndUI(Profile().Resurrection() - 1);
  }
  ReportOnChristmasStage("xmas_coinrevive_");
  // Lifts the block that the heart and diamond routes put up; without this the screen would stay
  // covered after the restart.
  facade.DisableBlockUIRaycastPanel();
  facade.stageManager->Revive();
  Panels().ResetPanelOnRevive();
  // A revive counts as another play, so the play and Count4Ins counters rise along with the revive
  // counter.
  Profile().SetPlayerReviveCount(Profile().PlayerReviveCount() + 1);
  Profile().SetPlayCount(Profile().PlayCount() + 1);
  Profile().SetCount4Ins(Profile().Count4Ins() + 1);
}

}  // namespace game
