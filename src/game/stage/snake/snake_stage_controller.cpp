/*
 * Runs the figure through one snake section. Each update goes through Move, which casts a ray
 * ahead: the door begins the transition, and anything else it hits ends the run. A tap goes
 * through HandleInput, which turns the figure, looks for a corner in reach and has it graded; once
 * a transition is under way, taps are ignored. In a final section OnTransition then carries the
 * figure upwards until the ending plays. OnRevive puts the figure, the tap count and the corners
 * back for another run.
 */
#include "game/stage/snake/snake_stage_controller.h"

#include "game/core/shortcuts.h"
#include "game/services/vibration.h"
#include "game/stage/items/collectibles.h"
#include "game/stage/snake/snake_beat_point.h"
#include "game/stage/snake/snake_rules.h"
#include "game/stage/snake/snake_stage_creater.h"
#include "game/stage/stage_manager.h"

namespace game {
namespace {

/// The guide line is rubbed out this long after the figure has passed.
constexpr float kLineLagSeconds = 0.2f;
/// From the stage's last corner to its ending.
constexpr float kRunOutSeconds = 1;
/// This far above the stage's last corner, the run is over even without the tap.
constexpr float kLastCornerGrace = 0.2f;

}  // namespace

void SnakeStageController::Initialize(int index) {
  StageController::Initialize(index);
  for (const auto& diamond : diamonds) diamond->Raise();
  startPosition = position;
  startAngle = angle;
  lookAtMoveDir = true;
  lineMaterial = SnakeStageCreater::matLine();
  // Dots alternate between sprites 0 and 1, and the last of a final section takes 2 or 3, which
  // keeps the index inside the four of spr_endless.
  for (int i = 0; i < beatCount(); ++i) pathPoints[i]->sprIndex = i % 2;
  if (finalController && !pathPoints.empty()) pathPoints.back()->sprIndex += 2;
}

void SnakeStageController::OnActive(float clipTimeCount) {
  StageController::OnActive(clipTimeCount);
  Owner().SetPosition(position);
  UpdateMoveAngle(angle);
  if (Camera* camera = Camera::Main()) {
    camTransf = camera->Owner();
    camTransf->SetLocalAngle(0);
  }
  inputCount = 0;
  raycastLayerMask = LayerMask::Of({"SnakeStage"});
  ClearLineUpTo(clipTimeCount);
}

void SnakeStageController::UpdateMoveAngle(int newAngle) {
  angle = newAngle;
  if (lookAtMoveDir) Owner().SetAngle(angle);
  moveDir = GetVectorByAngle(angle);
}

void SnakeStageController::UpdateLineMaterial(float prossage) {
  if (lineMaterial) lineMaterial->cutoff = prossage;
}

void SnakeStageController::ClearLineUpTo(float clipTime) {
  // At constant speed the share of time passed equals the share of the path's length, which is
  // what the guide line's alpha holds.
  UpdateLineMaterial(clipLen > 0 ? (clipTime - startTimePoint) / clipLen : 0);
}

bool SnakeStageController::AboveLastCorner(float margin) const {
  return !pathPoints.empty() && position.y > pathPoints.back()->position.y + margin;
}

bool SnakeStageController::OnUpdate(float deltaTime, float clipTime, bool autoPlay) {
  StageController::OnUpdate(deltaTime, clipTime, autoPlay);
  return Run(deltaTime, clipTime, autoPlay);
}

bool SnakeStageController::Run(float deltaTime, float clipTime, bool autoPlay) {
  ClearLineUpTo(clipTime - kLineLagSeconds);
  if (const auto tap = autoPlay ? DueAutoTap(clipTime) : std::nullopt) {
    // Splits the frame at the tap, so that the turn falls on its exact moment: in a frame of 16 ms
    // with the tap due 6 ms ago, the figure moves for 10 ms, turns, then moves for 6. A tap due
    // before the frame began is made at its start.
    const float afterTap = std::min(deltaTime, clipTime - *tap);
    if (UpdateStage(deltaTime - afterTap)) return true;
    HandleInput();
    ++inputIndex;
    return UpdateStage(afterTap);
  }
  const bool died = UpdateStage(deltaTime);
  if (finalController && AboveLastCorner(kLastCornerGrace)) SetTransition(true);
  return died;
}

bool SnakeStageController::UpdateStage(float deltaTime) {
  const bool died = Move(deltaTime);
  UpdateCamera();
  return died;
}

bool SnakeStageController::Move(float deltaTime) {
  const float distance = moveSpeed * deltaTime;
  // A hair further than the step, so that rounding cannot slip the figure through a border.
  const auto hit = Physics::Raycast(position, moveDir, distance + 0.002f, raycastLayerMask);
  if (!hit) {
    Advance(moveDir * distance);
    return false;
  }
  // Whatever is hit other than the door is deadly, and true tells the caller so.
  if (hit->collider->Owner().Tag() != kDoorTag) return true;
  SetTransition(true);
  CheckFinalScore();
  stageManager->StartTransition();
  Owner().SetPosition(hit->point);
  return false;
}

void SnakeStageController::MoveUP(float deltaTime) { Advance({0, moveSpeed * deltaTime}); }

void SnakeStageController::Advance(Vec2 step) {
  // Carries over what rounding to float cuts off. Near a height of 500, floats lie about 0.00003
  // apart, an error that could add up over thousands of frames.
  const glm::dvec2 exact = glm::dvec2(position) + remainder_ + glm::dvec2(step);
  position = exact;
  remainder_ = exact - glm::dvec2(position);
  Owner().SetPosition(position);
}

void SnakeStageController::HandleInput() {
  if (transition()) return;
  // Counted and turned with or without a corner in reach; the count has to be up to date before
  // CheckFinalScore reads it.
  ++inputCount;
  Turn();
  SnakeBeatPoint* point = PointInReach();
  if (point) point->OnTigger();
  const bool pastLastCorner =
      point ? pathPoints.back() == point : finalController && AboveLastCorner(0);
  if (pastLastCorner) {
    if (finalController) SetTransition(true);
    CheckFinalScore();
  }
  if (point) Grade(*point);
}

SnakeBeatPoint* SnakeStageController::PointInReach() const {
  const auto height = [](const Handle<SnakeBeatPoint>& point) { return point->position.y; };
  // The binary search needs the corners in order of height, which holds as long as the path keeps
  // climbing. At height 10 it looks from 9.125 up to 10.875 and takes the lowest free corner in
  // reach, not the nearest.
  for (auto near =
           std::ranges::lower_bound(pathPoints, position.y - SnakeBeatPoint::kReach, {}, height);
       near != pathPoints.end() && height(*near) < position.y + SnakeBeatPoint::kReach; ++near) {
    const Vec2 offset = (*near)->position - position;
    if (!(*near)->flag && glm::dot(offset, offset) < (*near)->sqrR) return near->Get();
  }
  return nullptr;
}

void SnakeStageController::Grade(SnakeBeatPoint& point) {
  const SnakeHit hit = GradeSnakeTap(glm::distance(point.position, position) / point.r);
  Award(point, hit);
  if (hit.KeepsCombo()) Vibration::Vibrate(15);
}

void SnakeStageController::Award(SnakeBeatPoint& point, const SnakeHit& hit) {
  Facade& facade = Game();
  point.flag = true;
  // Has to come before ScoreUp, whose score reads the new combo: a PERFECT that lifts it from 4 to
  // 5 earns 8 + 10 = 18.
  facade.UpdateStageCombo(hit.KeepsCombo() ? stageManager->combo + 1 : 0);
  if (hit.KeepsCombo()) {
    facade.ShowSnakeTouchAnim(position, stageManager->isFinish > 0);
    if (skinGO) EventHandler::ExecuteEvent(*skinGO, EventConst::SkinPerfect);
    point.Owner().SetActive(false);
  }
  ScoreUp(hit.Score(stageManager->combo), point.position + moveDir, moveDir.x > 0 ? 10 : -10,
          hit.grade);
}

void SnakeStageController::CheckFinalScore() {
  // Both the last corner and the door ask for the bonus; the flag grants it to the first and stays
  // down until OnRevive raises it again.
  if (!std::exchange(checkFinalScore, false)) return;
  Log::Warning("CheckFinalScore");
  Game().UpdateStagePanelScore(stageManager->score + GetFinalScore(inputCount));
}

void SnakeStageController::OnTransition(float deltaTime, float clipTime) {
  ClearLineUpTo(clipTime - kLineLagSeconds);
  StageController::OnTransition(deltaTime, clipTime);
  if (!finalController || endAnimIsPlaying) return;
  MoveUP(deltaTime);
  Owner().SetAngle(0);
  UpdateCamera();
  if (timeCount4Transition <= kRunOutSeconds) return;
  endAnimIsPlaying = true;
  stageManager->PlayEndAnim(position);
}

void SnakeStageController::UpdateCamera() {
  if (camTransf) camTransf->SetPosition(Owner().Position() + cameraOffset);
}

void SnakeStageController::OnRevive(int index) {
  checkFinalScore = true;
  StageController::OnRevive(index);
  // An index outside the revive points means a restart from the section's beginning.
  const bool fromStart = index < 0 || index >= std::ssize(revivePosition);
  position = fromStart ? startPosition : revivePosition[index];
  // The old remainder belongs to the place that the figure has left.
  remainder_ = {};
  UpdateMoveAngle(fromStart ? startAngle : reviveAngle[index]);
  inputCount = 0;
  for (const auto& point : pathPoints) {
    point->flag = false;
    // Corners at or below the figure lie behind it, so they stay hidden.
    point->Owner().SetActive(point->position.y > position.y);
  }
  Owner().SetPosition(position);
  UpdateCamera();
}

void SnakeStageController::Change2Endless(bool b) {
  for (const auto& point : pathPoints) point->Change2Endless(b);
}

int SnakeStageController::ComputeScore(int combo, bool perfect) const {
  if (perfect) return SnakeHit{ScoreHintType::GREAT, 6}.Score(combo);
  return randomNormalScore[Random::Range(0, int{randomNormalScore.size()})];
}

int SnakeStageController::GetFinalScore(int taps) const {
  return SnakeFinalBonus(taps, beatCount());
}

}  // namespace game
