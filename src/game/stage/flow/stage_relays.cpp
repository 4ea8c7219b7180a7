/*
 * Passes calls from a running stage on to the HUD panels, the effect pools and the stage manager.
 * The manager holds the run's score, combo and diamonds; score changes go through
 * UpdateStagePanelScore, which sets the text and the manager's field together. Many queries accept
 * a missing manager and give a neutral answer, while other calls dereference it directly and need
 * a loaded stage. Effects are allocated from a pool and started in the same call.
 */
#include "game/stage/flow/stage_relays.h"

#include "game/core/anim/score_anim.h"
#include "game/core/shortcuts.h"
#include "game/core/ui/block_raycast_panel.h"
#include "game/core/ui_manager.h"
#include "game/data/player_data.h"
#include "game/data/stage.h"
#include "game/economy/rewards/anim_element_panel.h"
#include "game/localization/localized_helpers.h"
#include "game/modes/pk/pk_stage_panel.h"
#include "game/services/push_event_button.h"
#include "game/stage/effects/bursts.h"
#include "game/stage/effects/hints.h"
#include "game/stage/pool_manager.h"
#include "game/stage/stage_controller_input_listener.h"
#include "game/stage/stage_manager.h"
#include "game/stage_ui/pause_panel.h"
#include "game/stage_ui/stage_player_panel.h"

namespace game {
namespace {

// Lends its colour theme when a requested stage is not found.
constexpr int kFallbackStageID = 999;
// The colour theme moves on at combos of 5, 10, 15 and so on.
constexpr int kHitsPerTheme = 5;

PoolManager& Pools() { return *Game().poolManager; }
Handle<StageManager> Manager() { return Game().stageManager; }

}  // namespace

Handle<StageController> StageRelays::stageController() const {
  return Manager() ? Manager()->stageController() : nullptr;
}

// Gives the origin when no section is active, so a caller cannot tell that case from a figure
// standing at 0, 0.
Vec2 StageRelays::GetStageControllerPoint() const {
  return stageController() ? stageController()->position : Vec2(0);
}

// No manager counts as finished, so a caller waiting for the transition is not held up outside a
// stage.
bool StageRelays::StageTransitionFinish() const {
  return !Manager() || Manager()->stageTransitionFinish();
}

bool StageRelays::StageManagerEnabled() const { return Manager() && Manager()->Enabled(); }

// Can be null when the current ID matches no stage, so callers test the result.
Stage* StageRelays::Currentstage() const { return Game().GetStageByID(Game().NowStageID); }

std::string StageRelays::LastMusicName() const {
  const Facade& facade = Game();
  const Stage* stage = facade.GetStageByID(Profile().LastMusicID());
  return stage ? stage->stageName : "";
}

// A negative ID that has a stage takes the background colour from the profile. An unknown ID,
// negative or not, takes the fallback stage's colour, or 0 if that stage is missing too.
int StageRelays::GetSceneStartColor(int id) const {
  const Facade& facade = Game();
  const Stage* stage = facade.GetStageByID(id);
  if (stage && id < 0) return Profile().NowBGColor();
  if (!stage) stage = facade.GetStageByID(kFallbackStageID);
  return stage ? stage->StartColor : 0;
}

// Passes on the new sum, not the points: with a score of 120 and a value of 10, 130 is both shown
// and stored. Grades other than PERFECT and GREAT add points but show no hint.
void StageRelays::GetScore(int value, Vec2 position, float rotation, ScoreHintType type) {
  UpdateStagePanelScore(value + (Manager() ? Manager()->score : 0));
  Panels().stagePlayerPanel->scoreAnim->Play();
  if (type != ScoreHintType::PERFECT && type != ScoreHintType::GREAT) return;
  // The hint shows the combo, but at least 1, even if the combo is still 0 or there is no manager.
  // Its side depends on the angle: 135 degrees gives -1 and 45 gives 1.
  Pools().perfectHintAnimPool->Allocate()->PlayAnim(
      position, std::to_string(std::max(1, Manager() ? Manager()->combo : 0)),
      WrapDegrees(rotation) > 100 ? -1 : 1);
}

// Takes the new combo, not a step. A value of 0 must return before the modulo test, since 0 % 5 is
// 0 and would change the theme; it leaves the perfect counts alone. A value of 10 changes the
// theme and raises both counts by one.
void StageRelays::UpdateStageCombo(int value) {
  const auto manager = Manager();
  if (!manager || Game().gameState != Facade::GameState::Play) return;
  manager->combo = value;
  if (value == 0) return;
  if (value % kHitsPerTheme == 0) manager->Update2NextStageColor();
  ++manager->tmpPlayerPerfect;
  ++manager->playerPerfect;
}

// Stores the score in both modes, so that GetScore can add to it at the next hit. In a PK run side
// 0 is the player; UpdateRivalScoreUI uses side 1.
void StageRelays::UpdateStagePanelScore(int newScore) {
  if (StageManager::pkMode) {
    Panels().pkStagePlayerPanel->UpdateScore(0, newScore);
  } else {
    Panels().stagePlayerPanel->scoreText->SetText(std::to_string(newScore));
  }
  if (Manager()) Manager()->score = newScore;
}

void StageRelays::UpdateStagePanelProgress(int progress) {
  Panels().stagePlayerPanel->UpdateProgress(progress);
}

// Redraws score and progress from the manager, which must exist.
void StageRelays::UpdateStagePlayerPanel() {
  UpdateStagePanelScore(Manager()->score);
  UpdateStagePanelProgress(Manager()->Percent());
}

void StageRelays::UpdateRivalScoreUI(int value) {
  Panels().pkStagePlayerPanel->UpdateScore(1, value);
}

// Counts for the run only; the profile gets these diamonds when the run is booked.
void StageRelays::OnEatDiamond(Vec2) { ++Manager()->diamond; }

// Takes the new total, so callers add or subtract first.
void StageRelays::UpdatePlayerDiamond(int value) {
  Profile().SetDiamond(value);
  Panels().UpdatePlayerItemPanelDiamondText(value);
}

// Refused during the end animation, where the run is already closing.
void StageRelays::ShowPausePanelAndPasue() {
  const auto manager = Manager();
  if (!manager || manager->waitEndAnim) return;
  Panels().pausePanel->progressText->SetText(fmt::format("{}%", manager->Percent()));
  Panels().pausePanel->Owner().SetActive(true);
  manager->Pasue();
  PushEventButton::PushEvent("Show_Pause");
}

void StageRelays::ShowBlockUIRaycastPanel() { Panels().allRaycastBlockCanvas->Show(); }

void StageRelays::DisableBlockUIRaycastPanel() { Panels().allRaycastBlockCanvas->Close(); }

// Does nothing when the UI or its listener panel does not exist.
void StageRelays::SetStagePlayerListenerPanel(bool shown) {
  const auto panels = Game().uiManager;
  if (panels && panels->stagePlayerListenerPanel) {
    panels->stagePlayerListenerPanel->Owner().SetActive(shown);
  }
}

void StageRelays::ShowStageTransitionPanel() { Panels().stageTransitionAnimPanel->SetActive(true); }

void StageRelays::OnStageTransitionFinish() { Log::Info("OnStageTransitionFinish"); }

// The two angles are half a turn apart, so the sign of `l_r` alone picks the direction.
void StageRelays::PlayLineStageHitLineEffect(Vec2 position, float l_r, Color color) {
  const auto effect = Pools().hitLineEffectPool->Allocate();
  effect->Owner().SetAngle(l_r < 0 ? 135 : -45);
  effect->PlayEffect(position, color);
}

// The coloured effect needs a mode other than normal and isFinish above 0. In normal mode the
// manager is not read, as the first test already decides.
void StageRelays::PlayLineStageHitLineEffectPerfect(Vec2 position, Color color, bool init) {
  if (init) return;
  if (StageManager::gameMode == GameMode::Normal || Manager()->isFinish <= 0) {
    Pools().hitLinePrefectEffectPool->Allocate()->PlayEffect(position);
  } else {
    Pools().hitLinePrefectEffectEndlessPool->Allocate()->PlayEffect(position, color);
  }
}

Handle<GotScoreHit> StageRelays::ShowLineStageMissHint(Vec2 position) {
  return Pools().gotScoreHitPool->Allocate()->Show(position, LocalizationCacheText::Miss());
}

void StageRelays::ShowSnakeTouchAnim(Vec2 position, bool endlessEffect) {
  const auto& pool = endlessEffect ? Pools().snakeTouchAnimEndlessPool : Pools().snakeTouchAnimPool;
  pool->Allocate()->PlayAnim(position);
}

void StageRelays::PlayFlower() {
  Panels().UIFlower->SetActive(true);
  Game().StartTask(CloseFlower());
}

// Runs as a task, so PlayFlower returns at once and the flower is closed a second later.
Task StageRelays::CloseFlower() {
  co_await WaitSeconds(1);
  Panels().CloseUIFlower();
}

GameObjectPool& StageRelays::GetFlyDiamondPool() const {
  return *Panels().animElementPanel->flyDiamondPool;
}

void StageRelays::CloseStar() { Panels().Stars->SetActive(false); }

// Undoes ChangeStars4EndlessMode. Exactly one of children 1 and 2 is shown, depending on the
// festival.
void StageRelays::ResetStars() {
  const bool festival = Game().ISFest_Open();
  Panels().StartsEndless->SetActive(false);
  Panels().Stars->SetActive(true);
  Panels().Stars->Child(1)->SetActive(!festival);
  Panels().Stars->Child(2)->SetActive(festival);
}

void StageRelays::ChangeStars4EndlessMode() {
  Panels().StartsEndless->SetActive(true);
  CloseStar();
  EventHandler::ExecuteEvent(EventConst::ShowCupProgress);
}

}  // namespace game
