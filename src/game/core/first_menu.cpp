/*
 * Takes the game from the end of setup into a usable menu. LoadMenu is a coroutine: it loads the
 * menu scene behind the loading panel, waits, lets the scene activate and then runs the helpers in
 * order. They show the guide or the stage menu, note a long absence, fill in dates that the
 * profile lacks and build the sign-in panel.
 */
#include "game/ads/ad_load_panel.h"
#include "game/ads/cross_promotion/ad_link_helper.h"
#include "game/core/scene_names.h"
#include "game/core/shortcuts.h"
#include "game/core/ui_manager.h"
#include "game/data/ktr_resource_manager.h"
#include "game/data/player_data.h"
#include "game/economy/sign_in/sign_in_manager.h"
#include "game/home/list/home_panel_stage_button_pool.h"
#include "game/home/stage_menu_panel.h"
#include "game/services/notification_test.h"
#include "game/services/push_event_button.h"

namespace game {
namespace {

constexpr float kShortestLoadSeconds = 3.6f;
constexpr float kHeldLoadProgress = 0.89999f;
constexpr int kComebackAfterDays = 7;

/// Shows the guide, and holds the pop-up queue until the player is back in the menu without it.
ActionStep GuideStep() {
  // The guide is made on the step's first call, not when the step is queued. The optional
  // separates "not made yet" from a handle whose guide has been destroyed, so a closed guide ends
  // the wait and is not made again.
  return [guide = std::optional<Handle<Object>>()](float) mutable {
    if (!guide) {
      guide = Instantiate("pfb_GuidePanel");
      (*guide)->KeepAcrossScenes();
      return false;
    }
    return InMenu() && Game().menuSceneLoaded && !(*guide && (*guide)->ActiveSelf());
  };
}

void ShowFirstScreen(Facade& facade, bool first) {
  facade.InitPlayerItemPanel();
  facade.isShowAdPanel = false;
  if (first) {
    facade.popoutQueue.PushAction(GuideStep());
    // The guide is made now, so that no frame is drawn between the loading panel and it.
    facade.popoutQueue.Update();
  } else {
    facade.uiManager->ShowPlayerItemPanelAndHideReviveItem();
    if (const auto promotion = AdLinkHelper::instance) {
      facade.isShowAdPanel = promotion->StartShow();
    }
    facade.ShowStageMenuPanelCallByInit();
  }
  // Hidden last, when the screen behind it has been set up.
  facade.uiManager->LoadPanel->SetActive(false);
}

// A profile without a readable login moment is only stamped. Otherwise the absence must exceed the
// limit: 7 days do not count, 8 do. This just raises a flag, which ShowWaitingPopups turns into a
// panel.
void NoteAbsence(Facade& facade, PlayerData& profile) {
  const auto lastLogin = StoredMoment(profile.FinalLogTime());
  if (!lastLogin) {
    facade.UpdateFinalLoginTime();
  } else if ((DateTime::Now() - *lastLogin).Days() > kComebackAfterDays &&
             profile.OldUserBack() == 0) {
    facade.oldUserComeBack = true;
  }
}

/// Daily rewards that were never given are dated before the installation, so that they are due.
void FillInMoments(Facade& facade, PlayerData& profile) {
  const std::string now = DateTime::Now().TicksText();
  const DateTime past = facade.InstallTime.AddDays(-2);
  // Each moment is written only if the stored one cannot be read, so later starts leave good
  // values alone. With an installation on the 10th, `past` is the 8th.
  if (!StoredMoment(profile.FocusTimes())) profile.SetFocusTimes(now);
  if (!StoredMoment(profile.PauseTimes())) profile.SetPauseTimes(now);
  if (!StoredMoment(profile.LotteryTime())) profile.SetLotteryTime(now);
  if (!StoredMoment(profile.FinalSignDateTime())) facade.SetFinalSignInTime(past);
  if (!StoredMoment(profile.FinalWelcomeDiamondDateTime())) {
    profile.SetFinalWelcomeDiamondDateTime(past.TicksText());
  }
  if (!StoredMoment(profile.FinalSignPushDateTime())) {
    profile.SetFinalSignPushDateTime(past.TicksText());
  }
}

void MakeSignInPanel(Facade& facade) {
  facade.signInManager = Instantiate<SignInManager>("pfb_DailyRewardCanvas");
  facade.signInManager->Owner().KeepAcrossScenes();
  // The panel reaches the sign-in data only through these callbacks. They hold the facade by
  // reference, so it must outlive the panel.
  facade.signInManager->Init([&facade] { return facade.playerData->SignInCount(); },
                             [&facade](int count) { facade.playerData->SetSignInCount(count); },
                             [&facade] { return facade.finalSignInTime(); },
                             [&facade](DateTime time) { facade.SetFinalSignInTime(time); });
}

}  // namespace

Task StartUp::LoadMenu(float setupStart) {
  Facade& facade = Game();
  PlayerData& profile = *facade.playerData;
  Log::Info("LoadMenu");
  if (IsFirstOpenGame()) facade.shortcut = true;
  onSetupFinish();
  facade.NowStageID = -1;

  const auto load = Scenes::LoadHeld(kMenuScene);
  // While the loading panel shows anyway.
  facade.uiManager->stageMenuPanel->newHomePanel->ReadyForShow();
  // Both conditions must hold: a load that is ready after 2 seconds still waits until 3.6, while
  // one that is ready after 5 goes on at once.
  co_await WaitUntil([&] {
    return load->progress >= kHeldLoadProgress && Time::Now() - setupStart >= kShortestLoadSeconds;
  });
  // Kept from before the activation, so that the first screen and the daily reward logic work from
  // the same answer.
  const bool first = IsFirstOpenGame();
  load->allowActivation = true;
  co_await WaitUntil([&] { return load->done; });

  ShowFirstScreen(facade, first);
  NoteAbsence(facade, profile);
  FillInMoments(facade, profile);
  facade.b4OpenGameCount = true;
  PushEventButton::PushEvent("Show_201");
  PushEventButton::PushOpenGameEvent("12");
  inited = true;
  Instantiate("pfb_OfferGrantListener");
  facade.CountNewDay();
  MakeSignInPanel(facade);

  facade.resourceManager->PreLoadClip();
  // Any stored value other than 1 mutes the music.
  facade.backgroundAudioSource->SetMute(profile.BGM() != 1);
  facade.notiftcation->EnergyPushLogic(true, DateTime::Now());
  facade.notiftcation->DailyRewardLogic(true, DateTime::Now(), first);
  facade.adLoadPanel = Instantiate<AdLoadPanel>("pfb_AdLoadPanel");
  facade.adLoadPanel->Init();
}

void StartUp::ShowStageMenuPanelCallByInit() {
  Facade& facade = Game();
  facade.ShowPlayerItemPanel();
  StageMenuPanel& menu = *facade.uiManager->stageMenuPanel;
  menu.Owner().SetActive(true);
  HomePanelStageButtonPool& home = *menu.newHomePanel;
  home.Owner().SetActive(true);
  home.SnowCount->SetText(std::to_string(facade.playerData->SnowFlower()));
  home.DelayCallOnScrollRectValueChange();
}

}  // namespace game
