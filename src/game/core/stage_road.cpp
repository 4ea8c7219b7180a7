/*
 * Moves the player between menu and stages: choosing a map, paying for a play, starting,
 * restarting and going back. Menu and next-stage clicks may be stopped by SendToHeartShop;
 * otherwise a heart is spent if HeartIsExpiration asks for it, and then the map chooser opens.
 * `useEnergyPlay` marks a paid heart that can still be refunded: the chooser and a restart set it,
 * and StartPlay clears it.
 */
#include "game/core/stage_road.h"

#include "game/ads/ads_manager.h"
#include "game/core/play_cost.h"
#include "game/core/scene_names.h"
#include "game/core/shortcuts.h"
#include "game/core/ui_manager.h"
#include "game/data/app_const.h"
#include "game/data/player_data.h"
#include "game/data/stage.h"
#include "game/data/stage_config.h"
#include "game/home/stage_menu_panel.h"
#include "game/services/push_event_button.h"
#include "game/stage/stage_manager.h"
#include "game/stage_ui/diy_choose_map_panel.h"
#include "game/stage_ui/result/game_over_panel.h"
#include "game/stage_ui/stage_player_panel.h"
#include "game/stage_ui/start_by_wait_player_input_panel.h"

namespace game {
namespace {

using Trigger = PushEventButton::ClipRequsetTrigger;

/// Enough for every animation in a queue to run to its end.
constexpr float kFlushSeconds = 10'000;

/// Counts above 500 are reported in hundreds.
int SnowflakeBucket(int count) { return count <= 500 ? count : (count - 500) / 100 + 5; }

}  // namespace

// False if there is no such stage or SendToHeartShop stopped the player. True does not promise
// that the chooser is open yet: when a heart is due, it opens from the callback given to
// SpendHeart.
bool StageRoad::OnMenuSceneClickPlay(int stageID, bool checkEnergy, const std::string& trigger) {
  Facade& facade = Game();
  const Handle<Stage> stage = facade.GetStageByID(stageID);
  if (!stage) return false;
  ClipType = ClipType::Game;
  if (checkEnergy && SendToHeartShop(facade)) return false;

  // Captures copies, so it does not depend on this function's locals whenever SpendHeart calls it.
  const auto choose = [this, stage, trigger](int hearts) {
    OnMenuSceneClickPlayShowChooseMapPanel(stage->id, trigger, true, stage->mix, hearts,
                                           stage->difficulty);
  };
  if (checkEnergy && facade.HeartIsExpiration()) {
    SpendHeart(facade, [choose] { choose(AppConst::PlayOnceHeartNum); });
    facade.SetNowBGColor(stageID);
  } else {
    // Zero hearts leaves `useEnergyPlay` false, so a cancelled load refunds nothing.
    choose(0);
  }
  return true;
}

void StageRoad::OnClickTopPlayBtn() {
  Facade& facade = Game();
  const Stage* stage = facade.LastPlayedStage();
  if (!stage) return;
  // The result is not looked at, so the event and the counter below also cover clicks that did not
  // get as far as the chooser.
  OnMenuSceneClickPlay(stage->id, true, Trigger::PLAY);
  PushEventButton::PushEvent4TopPlayButton(stage->id);
  facade.playerData->SetTopPlayBtn(TopPlayBtnNum() + 1);
}

int StageRoad::TopPlayBtnNum() const { return Profile().TopPlayBtn(); }

void StageRoad::OnMenuSceneClickPlayShowChooseMapPanel(int stageID, const std::string& trigger,
                                                       bool showToggleEndless, bool showMix,
                                                       int useHeart, bool difficulty) {
  Panels().stageMenuPanel->Owner().SetActive(false);
  NowStageID = stageID;
  DIYChooseMapPanelshow(stageID, trigger, showToggleEndless, showMix, false, useHeart, difficulty);
}

void StageRoad::DIYChooseMapPanelshow(int stageID, const std::string& trigger,
                                      bool showToggleEndless, bool showMix, bool diy, int useHeart,
                                      bool difficulty) {
  UIManager& ui = Panels();
  useEnergyPlay = useHeart > 0;
  ui.HidePlayerItemPanel();
  ui.DIYChooseMapPanel->Show(stageID, trigger, showToggleEndless, showMix, diy, useHeart,
                             difficulty);
}

void StageRoad::RefundHeart() {
  // The flag is cleared as it is read, so however many ways out call this, one payment is returned
  // once.
  if (std::exchange(useEnergyPlay, false)) Game().EnergyUP(AppConst::PlayOnceHeartNum);
}

void StageRoad::StartPlay() {
  Facade& facade = Game();
  PlayerData& profile = *facade.playerData;
  // The heart counts as used from this moment; a later RefundHeart does nothing.
  useEnergyPlay = false;
  profile.SetPlayCount(profile.PlayCount() + 1);
  profile.SetCount4Ins(profile.Count4Ins() + 1);
  facade.UpdateLastMusic(NowStageID);
  facade.uiManager->stagePlayerPanel->Owner().SetActive(true);
  facade.stageManager->StartPlay();
}

void StageRoad::Continue() {
  Facade& facade = Game();
  if (facade.gameState != Facade::GameState::Play) return;
  stageSceneLoaded = true;
  facade.stageManager->Continue();
}

void StageRoad::HandleStageInput(Vec2) {
  // Input may come while there is no stage manager, and is then dropped.
  if (const auto manager = Game().stageManager) manager->HandleInput();
}

void StageRoad::HandleStageInputEnd() {
  if (const auto manager = Game().stageManager) manager->HandleInputEnd();
}

bool StageRoad::OnGameStageClickNextStage(int stageID) {
  Facade& facade = Game();
  const Handle<Stage> stage = facade.GetStageByID(stageID);
  if (!stage || SendToHeartShop(facade)) return false;
  facade.ActiveCloudServicesObject();

  const auto choose = [this, &facade, stage](int hearts) {
    // Hidden only here, so the panel stays up until SpendHeart calls back.
    facade.uiManager->gameOverPanel->Owner().SetActive(false);
    DIYChooseMapPanelshow(stage->id, Trigger::NEXT, true, stage->mix, false, hearts,
                          stage->difficulty);
  };
  if (facade.HeartIsExpiration()) {
    SpendHeart(facade, [choose] { choose(AppConst::PlayOnceHeartNum); });
  } else {
    choose(0);
  }
  return true;
}

// With stages 3, 7 and 9, 3 being current and 7 locked, this gives 9, or 7 for a VIP. It gives -1
// when nothing playable follows or the current stage is not in the list.
int StageRoad::GetNextStageID() const {
  const Facade& facade = Game();
  bool passed = false;
  for (const Handle<Stage>& stage : facade.stageConfig->stageList) {
    if (passed && (facade.IsVIP() || facade.playerData->GetStageUnlocked(stage->id) == 1)) {
      return stage->id;
    }
    // Updated after the test above, or the current stage would be returned as its own successor.
    passed = passed || stage->id == NowStageID;
  }
  return -1;
}

bool StageRoad::TryRestartStage() {
  Facade& facade = Game();
  if (SendToHeartShop(facade)) {
    facade.DisableBlockUIRaycastPanel();
    return false;
  }
  // Stays up while a heart is being spent; RestartStage takes it away at its end.
  facade.ShowBlockUIRaycastPanel();
  RestartStageAfterAnim();
  return true;
}

void StageRoad::RestartStageAfterAnim() {
  Facade& facade = Game();
  // Set again for each restart, because StartPlay cleared it when the previous round began.
  useEnergyPlay = facade.HeartIsExpiration();
  if (useEnergyPlay) {
    SpendHeart(facade, [this] { RestartStage(); });
  } else {
    RestartStage();
  }
}

void StageRoad::RestartStage() {
  Facade& facade = Game();
  facade.gameState = Facade::GameState::Play;
  facade.uiManager->OnRestartStage();
  facade.stageManager->RestartStage();
  auto& start = *facade.uiManager->startByWaitPlayerInputPanel;
  // The panel still holds the load type of this stage, so it is shown with the same one.
  start.Show(start._loadType);
  facade.DisableBlockUIRaycastPanel();
  facade.CameraShowAllLayer();
}

void StageRoad::Stage2MenuScene() {
  Facade& facade = Game();
  // 1200 snowflakes are sent as (1200 - 500) / 100 + 5 = 12, while 450 are sent as 450.
  PushEventButton::PushEvent(
      PushEventButton::ChristmasEventType::xmas_snowcount,
      {{"snowflakes", std::to_string(SnowflakeBucket(facade.playerData->SnowFlower()))}});
  Log::Info("-> STage2MenuScene");
  AdsManager::Instance().ResetAD();
  // Finishes the queued steps in one long frame, so that their end actions run before the panels
  // are rearranged and the scene is left.
  facade.actionQueue.PushTime(kFlushSeconds);

  // This also makes a load that is still under way count as overtaken.
  facade.gameState = Facade::GameState::Menu;
  facade.uiManager->SetupPanelOnStageScene2MenuScene();
  if (facade.stageManager) facade.stageManager->OnStage2Menu();
  NowStageID = loadingStageID = -1;
  ClipType = ClipType::Game;
  useEnergyPlay = false;

  // A load given up before the scene was replaced is still in the menu scene. Nothing is loaded
  // then, so OnSceneLoaded is called directly, and `count4Stage2Menu` goes up only for a real
  // change of scene.
  if (Scenes::ActiveName() == kMenuScene) {
    facade.OnSceneLoaded();
  } else {
    Scenes::Load(kMenuScene);
    facade.CameraHideStageLayer();
    ++facade.count4Stage2Menu;
  }
  facade.RestoreMenuColors();
  facade.CloseHomePartcilSysytem();
  facade.uiManager->CloseUIFlower();
  facade.ShowHomePanel();
  StageManager::firstPlay = false;
}

void StageRoad::OnStageSceneClickBackAndNoPlay() {
  // Must come first, since Stage2MenuScene clears `useEnergyPlay` and the heart would be lost.
  RefundHeart();
  Stage2MenuScene();
}

}  // namespace game
