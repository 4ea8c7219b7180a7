/*
 * Holds what the sections share: pick-up tests, revive points, the transition state and the
 * provisional score. ScoreUp adds the same points to the game's score and to tmpScore; reaching a
 * revive point clears tmpScore, which keeps the points, while a revive subtracts it. Initialize
 * has to come first, since it sets stageManager and gives the pick-ups their section.
 */
#include "game/stage/stage_controller.h"

#include "game/core/shortcuts.h"
#include "game/stage/items/collectibles.h"
#include "game/stage/items/revive_point_tips.h"
#include "game/stage/stage_manager.h"

namespace game {
namespace {

/// Further up or down than this, no diamond is within reach.
constexpr float kDiamondWindow = 1;

}  // namespace

// Puts a cup in the place of each crown, under the same parent. The crowns stay disabled until
// OnActive.
void StageController::Initialize(int index) {
  controllerIndex = index;
  stageManager = StageManager::Instance();
  const Template pfbCup = Template::Find("pfb_Cup");
  for (const auto& crown : crowns) {
    Object& cup = pfbCup.Instantiate(crown->Owner().Parent());
    cup.SetPosition(crown->Owner().Position());
    cup.Get<Cup>()->sc = this;
    cupList.push_back(cup);
    crown->sc = this;
    crown->SetEnabled(false);
  }
  for (const auto& diamond : diamonds) diamond->sc = this;
  for (const auto& point : rotatePoints) point->sc = this;
  if (ReStartPos) ReStartPos->sc = this;
}

void StageController::OnActive(float) {
  SetTransition(false);
  for (const auto& crown : crowns) crown->SetEnabled(true);
  endAnimIsPlaying = false;
  if (!skinGO) return;
  // A frame unseen, so that the figure's trail does not join the old place to the new.
  skinGO->SetActive(false);
  StartTask(TaskActivePlayer());
}

Task StageController::TaskActivePlayer() {
  co_await NextFrame();
  skinGO->SetActive(true);
}

bool StageController::OnUpdate(float, float, bool) {
  TestPickUps();
  return false;
}

void StageController::OnTransition(float deltaTime, float) {
  timeCount4Transition += deltaTime;
  TestPickUps();
}

// Relies on the diamonds being sorted by height: at y = 20 a binary search finds the first one at
// 19 or above, and the walk stops at 21. Crowns are all tested.
void StageController::TestPickUps() {
  const auto height = [](const Handle<Diamond>& diamond) { return diamond->Owner().Position().y; };
  for (auto near = std::ranges::lower_bound(diamonds, position.y - kDiamondWindow, {}, height);
       near != diamonds.end() && height(*near) < position.y + kDiamondWindow; ++near) {
    (*near)->OnUpdate();
  }
  for (const auto& crown : crowns) crown->OnUpdate();
}

void StageController::OnRevive(int index) {
  SetTransition(false);
  if (skinGO) skinGO->SetActive(true);
  for (const auto& tab : tabArray) tab->SetActive(true);
  // Must come before tmpScore is cleared: a score of 120 with 30 of it provisional goes back to
  // 90.
  Game().UpdateStagePanelScore(stageManager->score - tmpScore);
  // Reviving at point 2 makes 3 the next one to reach; -1, the section's start, makes it 0.
  targetReviveIndex = index + 1;
  tmpScore = 0;
  inputIndex = stageManager->num;
}

void StageController::OnStageFinish() {
  SetTransition(false);
  for (const auto& crown : crowns) crown->SetEnabled(false);
  Game().OnStageTransitionFinish();
}

// Passes at most one revive point per call. The marker is hidden first, because BankRevivePoint
// moves the index on.
int StageController::UpdateRevivePoint() {
  if (targetReviveIndex >= std::ssize(reviveTriggerTimePoint) ||
      stageManager->clipTimeCount < reviveTriggerTimePoint[targetReviveIndex]) {
    return -1;
  }
  HideReviveMarker(targetReviveIndex);
  return BankRevivePoint();
}

// There can be fewer markers than trigger times, even none, and the revive points still count.
void StageController::HideReviveMarker(int index) {
  if (index < std::ssize(revivePointTips)) revivePointTips[index]->HideDot();
}

int StageController::BankRevivePoint() {
  tmpScore = 0;
  stageManager->ClearTmpCrownAndCup();
  stageManager->tmpPlayerPerfect = 0;
  return targetReviveIndex++;
}

// A tap is due strictly after its time, not at it. The result is the planned time, not clipTime,
// and inputIndex stays put, so the caller has to advance it.
std::optional<float> StageController::DueAutoTap(float clipTime) const {
  if (inputIndex >= std::ssize(inputTimePoints) || clipTime <= inputTimePoints[inputIndex]) {
    return {};
  }
  return inputTimePoints[inputIndex];
}

void StageController::SetTransition(bool transition) {
  m_Transition = transition;
  timeCount4Transition = 0;
}

void StageController::ScoreUp(int value, Vec2 showPosition, float rotation, ScoreHintType type) {
  // Rounds towards zero: value 3 at speed 1.5 gives 4. Both totals get this rounded number, so a
  // revive takes back exactly what was added.
  const int points = static_cast<int>(StageManager::stageTargetSpeed * static_cast<float>(value));
  Game().GetScore(points, showPosition, rotation, type);
  tmpScore += points;
}

}  // namespace game
