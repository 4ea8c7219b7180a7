/*
 * Ends a run or takes it back: death, revive, the end of a pass, the next endless lap and a
 * restart. Revive reads the clock at which PlayerDie left the run, moves it back to a revive point
 * and leaves it held until Continue. PlayEndAnim leads either to OnEndAnimPlayEnd or, in endless
 * mode, to ResetStage4Endless. That method and RestartStage both go through RewindAll, and have to
 * set isFinish first because it decides which prizes appear.
 */
#include "game/core/shortcuts.h"
#include "game/services/push_event_button.h"
#include "game/stage/effects/breathe_anim.h"
#include "game/stage/effects/color_transition_anim.h"
#include "game/stage/effects/end_anim.h"
#include "game/stage/items/collectibles.h"
#include "game/stage/items/revive_point_tips.h"
#include "game/stage/line/beat_point.h"
#include "game/stage/line/break_line_stage_controller.h"
#include "game/stage/load/section_plan.h"
#include "game/stage/stage_manager.h"
#include "game/stage/stage_rules.h"
#include "platform/services.h"

namespace game {
namespace {

/// A break-line revive resumes about this many seconds of play before its point.
constexpr float kRunUpSeconds = 3;
// Added per lap, not multiplied: 1, 1.2, 1.4.
constexpr float kLapSpeedUp = 0.2f;
/// The end animation is this far above the figure when it starts.
constexpr float kEndAnimDistance = 15;

/// Crowns and diamonds are for the first lap only.
void ShowPrizes(StageController& section, bool firstLap) {
  for (const auto& diamond : section.diamonds) diamond->Owner().SetActive(firstLap);
  for (const auto& crown : section.crowns) crown->Owner().SetActive(firstLap);
  for (const auto& marker : section.revivePointTips) marker->ShowDot();
}

bool CupIsOffered(int cupID, int lapsDone) {
  return lapsDone == 1 ? cupID == 0 || cupID == 2 : lapsDone == 2 && cupID == 1;
}

}  // namespace

void StageManager::PlayerDie(bool revive) {
  Game().OnPlayerDie(*controllers[nowControllerIndex], revive);
  if (startButton) startButton->Get<BreatheAnim>()->Calm();
  HideStartMarker();
  // With this gone stageController() is empty. The clock stays where it is, since Revive finds the
  // last passed point by it.
  active_ = {};
  SetEnabled(false);
}

bool StageManager::CanRevive() const {
  if (pkMode) return false;
  // A later lap can always be revived: with no point passed yet, Revive goes back to 0.
  if (isFinish > 0) return true;
  for (const auto& section : controllers) {
    const auto& triggers = section->reviveTriggerTimePoint;
    // Sections follow in time order, so the first trigger found is the earliest and settles it.
    if (!triggers.empty()) return clipTimeCount >= triggers.front();
  }
  return false;
}

int StageManager::LastRevivePoint(const StageController& section) const {
  // With triggers at 10, 20 and 30, targetReviveIndex 2 and the clock at 15, point 1 fails and 0
  // is returned.
  for (int i = section.targetReviveIndex - 1; i >= 0; --i) {
    if (section.reviveTriggerTimePoint[i] < clipTimeCount) return i;
  }
  return -1;
}

int StageManager::Veytimepoint(float speed) const {
  const StageController& section = *controllers[nowControllerIndex];
  const int point = LastRevivePoint(section);
  // The run-up is stage time, so it grows with the speed to last three seconds of play: a point at
  // 30 and speed 1.2 aim for 26.4. This reads nowControllerIndex and the clock, so Revive calls it
  // after choosing the section and before moving the clock.
  return NearestTapIndex(section.inputTimePoints,
                         point < 0 ? 0 : section.reviveTimePoints[point] - kRunUpSeconds * speed);
}

void StageManager::Revive() {
  Log::Info("Revive :{}   -》 {}", stageID_, clipTimeCount);
  autoPlay = false;
  playerPerfect -= std::exchange(tmpPlayerPerfect, 0);
  Game().UpdateStageCombo(0);
  UpdateStageSpeed(1, false);
  // Set by hand, leaving stageSpeed at 1, so that Continue sees the difference and applies it.
  stageTargetSpeed = reviveTargetSpeed;

  nowControllerIndex = static_cast<int>(controllers.size()) - 1;
  // The last section with a passed point wins; without one the search ends at section 0.
  while (nowControllerIndex > 0 && LastRevivePoint(*controllers[nowControllerIndex]) < 0) {
    --nowControllerIndex;
  }
  StageController& section = *controllers[nowControllerIndex];
  const int point = LastRevivePoint(section);
  for (const auto& later : std::span(controllers).subspan(nowControllerIndex + 1)) {
    if (later->startTimePoint < clipTimeCount) later->OnRevive(-1);
  }

  isrevive = point >= 0;
  auto* line = AsLine(section);
  float resumeAt = point < 0 ? 0 : section.reviveTimePoints[point];
  if (line && point >= 0) {
    num = Veytimepoint(stageTargetSpeed);
    // The nearest tap can lie after the revive point; min then keeps the point itself, and the
    // figure is not stood beside the tap.
    resumeAt = std::min(resumeAt, section.inputTimePoints[num]);
  }
  section.OnRevive(point);
  // Moved only now, since the searches above compare with the clock of the death. Active below
  // hands on the new time.
  HoldClockAt(resumeAt);
  RestartScene();
  Active(section);
  if (line) {
    if (point >= 0 && resumeAt == section.inputTimePoints[num]) line->StandBeside(num);
    ShowStartMarker({section.Owner().Position().x, mainCamera->Owner().Position().y})
        .Set(5, 0.5f, 0.5f);
  }
  UpdateProgress();
  ResetCrownOnRevive();
  ResetCupOnRevive();
}

void StageManager::MakeEndAnim() {
  if (!endAnim) {
    endAnim = Instantiate<EndAnim>("pfb_EndAnim");
    endAnim->Owner().KeepAcrossScenes();
  }
  endAnim->stageManager = this;
  endAnim->Owner().SetActive(false);
}

void StageManager::PlayEndAnim(Vec2 position) {
  if (gameMode == GameMode::Endless && !firstPlay) {
    const auto nextLap = [self = Handle(*this)] {
      if (self && self->stageController()) self->ResetStage4Endless();
    };
    // isFinish is raised later, in ResetStage4Endless, so the lap just run is added here by hand.
    EventHandler::ExecuteEvent(EventConst::PlayEndlssAnim, nextLap, isFinish + 1, stageTargetSpeed);
    return;
  }
  MakeEndAnim();
  endAnim->Owner().SetPosition(position + Vec2(0, kEndAnimDistance));
  endAnim->Owner().SetActive(true);
  endAnim->StartPlay();
  waitEndAnim = true;
}

void StageManager::OnEndAnimPlayEnd() {
  waitEndAnim = false;
  if (!active_) return;
  clipTimeCount = clipLengh + 100;
  active_->OnStageFinish();
  ++isFinish;
  active_->skinGO->SetActive(false);
  SetEnabled(false);
  Game().ShowGameOverPanel();
  active_ = {};
}

void StageManager::RewindAll() {
  HoldClockAt(0);
  nowControllerIndex = num = tmpPlayerPerfect = 0;
  isrevive = waitEndAnim = false;
  ClearTmpCrownAndCup();
  for (const auto& section : controllers) {
    section->ResetTmpScore();
    section->OnRevive(-1);
    ShowPrizes(*section, isFinish == 0);
    for (const auto& cup : section->cupList) {
      cup->SetActive(CupIsOffered(cupIDMap[cup.Get()], isFinish));
    }
  }
  endAnim->Owner().SetActive(false);
  Active(*controllers.front());
}

void StageManager::ResetStage4Endless() {
  if (++isFinish == 1) {
    for (const auto& section : controllers) section->Change2Endless(true);
    Game().ChangeStars4EndlessMode();
    normalScore = score;
  }
  RewindAll();
  UpdateStageSpeed(stageTargetSpeed + kLapSpeedUp, false);
  // A death before this lap's first revive point then resumes at this lap's speed, not at the last
  // one's.
  reviveTargetSpeed = stageTargetSpeed;
  // Update returns early while this is set, so the new lap stays at 0.
  waitEndlessAnim = true;
}

void StageManager::RestartStage() {
  Facade& facade = Game();
  normalScore = gotCupCount = isFinish = playerPerfect = finalRewardDiamond = diamond = crown = 0;
  autoPlay = waitEndlessAnim = false;
  reviveTargetSpeed = 1;
  UpdateStageSpeed(1, false);
  EventHandler::ExecuteEvent(EventConst::ShowCrownProgress);
  facade.ResetStars();
  facade.UpdateStageCombo(0);
  for (const auto& section : controllers) section->Change2Endless(false);
  RewindAll();
  facade.UpdateStagePanelProgress(0);
  facade.UpdateStagePanelScore(0);
  MarkSectionStart();
}

void StageManager::OnStage2Menu() {
  ColorTransition().Close();
  // The marker and the end animation are kept across scenes, so they are hidden here one by one.
  HideStartMarker();
  if (endAnim) endAnim->Owner().SetActive(false);
  for (const auto& root : Scenes::Roots()) {
    if (root->Tag() == kStageTag) root->SetActive(false);
  }
  PushEventButton::PushEvent("Show_201", {{"u", Game().GetUserInfo()}});
}

void StageManager::DeleteAllSaveData() { platform::Services::Current().store->DeleteAll(); }

}  // namespace game
