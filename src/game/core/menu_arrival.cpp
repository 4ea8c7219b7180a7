/*
 * Brings the game back to its menu state whenever the menu scene has loaded: sound, scene flags
 * and music first, then the panels that were requested through flags. The pop-ups come last, and a
 * comeback panel or VIP offer ends that step early, leaving the sign-in and welcome requests for
 * another arrival.
 */
#include "game/core/menu_arrival.h"

#include "game/ads/ads_const.h"
#include "game/core/shortcuts.h"
#include "game/core/ui_manager.h"
#include "game/data/player_data.h"
#include "game/data/stage.h"
#include "game/services/cloud_services_setup.h"

namespace game {
namespace {

constexpr int kReturnsBetweenVipOffers = 3;

}  // namespace

void MenuArrival::OnSceneLoaded() {
  if (!InMenu()) return;

  Facade& facade = Game();
  facade.SetTryListenBGMMute(false);
  facade.SetBGMMute(false);
  facade.ActiveCloudServicesObject();
  CloudServicesSetup::Instance()->mIsInGame = false;
  facade.ResetStars();
  menuSceneLoaded = true;
  facade.OpenHomePartcilSysytem();
  StartMenuMusic();
  // Cleared only after StartMenuMusic, which reads it to choose the song.
  firstLoaded = false;
  facade.stageSceneLoaded = false;
  onMenuSceneLoaded();

  if (std::exchange(callShowHomePanel, false)) facade.ShowHomePanel();
  if (std::exchange(callShowInsAD, false)) facade.TryShowIns(AdsConst::Interstitial);
  ShowWaitingPopups();
}

void MenuArrival::StartMenuMusic() {
  Facade& facade = Game();
  if (stopMenuBGMPlay4WelcomePanel) return;
  if (firstLoaded) {
    facade.PlayLastMusic();
  } else if (const Stage* stage = facade.LastPlayedStage()) {
    facade.ChangeBGMPlayState(stage->id, true);
  }
}

void MenuArrival::ShowWaitingPopups() {
  Facade& facade = Game();
  PlayerData& profile = *facade.playerData;
  if (oldUserComeBack) {
    facade.ShowOldUserComeBackPanel();
    oldUserComeBack = false;
    return;
  }

  // Used up here even if the VIP offer or the unlock panel then keeps the praise panel away.
  const bool praise = std::exchange(showPraisePanelOnMenuSceneLoaded, false);
  // A count of 2 passes by; 3 shows the offer and starts again from 0.
  if (!facade.IsVIP() && count4Stage2Menu >= kReturnsBetweenVipOffers &&
      profile.ShouldShowVIPPanel() == 1) {
    facade.ShowVipPanel(true, 0, "");
    count4Stage2Menu = 0;
    return;
  }

  if (praise && !facade.uiManager->UnlockStagePanelIsDisplay()) {
    profile.SetShowPraisePanelCount(profile.ShowPraisePanelCount() + 1);
    profile.SetShowPraisePanelDay(DateTime::Now().DayOfYear());
    facade.uiManager->ShowPraisePanel();
  }
  // Unlike the praise request, this one stays set until the panel can be shown.
  if (showSignPanelOnMenuSceneLoaded && facade.SignPanelShowAble()) {
    showSignPanelOnMenuSceneLoaded = false;
    facade.AddPopoutDailyRewardPanel();
  }
  if (showWelcomeBackPanelOnMenuSceneLoaded && facade.WelcomeBackPanelShowAble()) {
    showWelcomeBackPanelOnMenuSceneLoaded = false;
    facade.AddPopoutWelcomePanel();
  }
}

}  // namespace game
