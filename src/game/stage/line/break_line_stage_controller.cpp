/*
 * Moves the figure through one section. OnUpdate calls UpdateStage, which turns a waiting tap into
 * a sprint, runs the move for the current phase and acts on its MoveResult. The moves write the
 * new place to position but cast their rays from Owner().Position(), which still holds the place
 * of the step before, so the owner is moved only after them. beatPointIndex picks the target due
 * next, while isMiss, missPlayEnd and missStartTime hold the state of a miss. Initialize fills the
 * target list that updates and revives index.
 */
#include "game/stage/line/break_line_stage_controller.h"

#include "game/core/shortcuts.h"
#include "game/stage/line/beat_point_group.h"
#include "game/stage/line/line_rules.h"
#include "game/stage/load/section_plan.h"
#include "game/stage/stage_manager.h"

namespace game {
namespace {

using MoveResult = BreakLineStageController::MoveResult;

constexpr float kSprintRayLength = 10;
/// From the stage's last hit to its ending.
constexpr float kRunOutSeconds = 2;
/// After a revive point's trigger, taps count again.
constexpr float kHoldSeconds = 0.26f;
/// A little more than a perfect tap may be early.
constexpr float kEarliestPerfect = 0.05f;
/// Targets further up or down than this are off the screen.
constexpr float kViewReach = 8;

bool IsDoor(const std::optional<CastHit>& hit) {
  return hit && hit->collider->Owner().Tag() == kDoorTag;
}

}  // namespace

void BreakLineStageController::Initialize(int index) {
  const LineStageMoveParams& moveParam = LineStageMoveParams::Shared();
  turnXPath = moveParam.turnXPath;
  pathLenX = moveParam.pathLenX;
  sprintAngle = moveParam.sprintAngle;
  pathRunTime = moveParam.pathRunTime;
  upSpeed = moveParam.upSpeed;
  sprintSpeed = moveParam.sprintSpeed;
  layerMask = moveParam.layerMask;
  sprintDirection = moveParam.SprintDirection();
  StageController::Initialize(index);
  // OnRevive with a negative index returns to these two, and UpdateStage measures the climb from
  // startPosition.y.
  startPosition = position;
  startlr = l_r;
  Owner().SetAngle(0);
  LeaveMiss();

  beatPointList.clear();
  for (int i = 0; beatPointsParent && i < beatPointsParent->ChildCount(); ++i) {
    auto* finder = beatPointsParent->Child(i)->Get<IBeatPointFinder>();
    if (!finder) continue;
    for (const auto& point : finder->FindBeatPoints()) {
      point->OnHitPoint(*this, 0, true);
      point->Init();
      beatPointList.push_back(point);
    }
  }
  beatPointIndex = 0;
}

void BreakLineStageController::OnActive(float clipTimeCount) {
  StageController::OnActive(clipTimeCount);
  if (Camera* camera = Camera::Main()) {
    cameraTransf = camera->Owner();
    cameraTransf->SetLocalAngle(0);
  }
  LeaveMiss();
}

bool BreakLineStageController::OnUpdate(float deltaTime, float clipTime, bool autoPlay) {
  StageController::OnUpdate(deltaTime, clipTime, autoPlay);
  if (const auto tap = autoPlay ? DueAutoTap(clipTime) : std::nullopt) {
    // Auto-play splits the frame at the tap, so the sprint starts on time whatever the frame rate.
    // With deltaTime 0.016 and a tap 0.006 s before clipTime, the figure moves for 0.010 s, takes
    // the tap, then moves for 0.006 s. A tap older than the frame leaves no time for the first
    // step.
    const float afterTap = std::min(deltaTime, clipTime - *tap);
    if (UpdateStage(deltaTime - afterTap, clipTime - afterTap)) return true;
    HandleInput();
    ++inputIndex;
    deltaTime = afterTap;
  }
  return UpdateStage(deltaTime, clipTime);
}

bool BreakLineStageController::UpdateStage(float deltaTime, float nowClipTimeCount) {
  // A figure that has missed keeps moving for waitMissPlayMoveableTime, then stands still, and
  // missPlayEnd alone decides whether it dies.
  if (isMiss && Time::Now() - missStartTime >= waitMissPlayMoveableTime) return missPlayEnd;
  StartSprintIfTapped();
  const MoveResult result = moveType == MoveType::Sprint ? MoveSprint(deltaTime)
                            : moveType == MoveType::Turn ? MoveTurn(deltaTime)
                                                         : MoveUp(deltaTime);
  // The clock sets the height and overrides the moves' own rises, so rounding from frame to frame
  // can't add up.
  position.y = (nowClipTimeCount - startTimePoint) * upSpeed + startPosition.y;
  // Taken before the owner moves, since the figure faces along this step; afterwards the
  // difference would be zero.
  const Vec2 dir = position - Vec2(Owner().Position());
  if (dir.y > 0) Owner().SetUp(dir);
  Owner().SetPosition(position);

  if (result == MoveResult::Miss && Pending()) {
    if (!isMiss) {
      Log::Info("Miss");
      // EnterMiss plays the miss on the pending target, so the index may only move on after it.
      EnterMiss();
    }
    Game().UpdateStageCombo(0);
    ++beatPointIndex;
  }
  if (!isMiss) UpdateCamera();
  if (result == MoveResult::Fatal || (result == MoveResult::Door && isMiss)) {
    return missPlayEnd = true;
  }
  return isMiss && missPlayEnd;
}

// A tap waits in inputCount until the figure is clear of the line on the side that l_r names. At x
// -1.38 with l_r -1 and xOffset 0 the product is 1.38, so the sprint may start; on the line itself
// it is 0. l_r then flips and names the side ahead.
void BreakLineStageController::StartSprintIfTapped() {
  const bool onOwnSide = (position.x - xOffset) * l_r > 0;
  if (inputCount <= 0 || !hitLine || !onOwnSide) return;
  --inputCount;
  hitLine = false;
  l_r = -l_r;
  moveType = MoveType::Sprint;
  pathTimeCount = 0;
  if (playSoundEffect) Game().PlaySound(soundEffectClip);
}

MoveResult BreakLineStageController::MoveSprint(float deltaTime, bool IsNoUse) {
  KeepHeldSide();
  if (IsNoUse) return MoveResult::Miss;
  if (Held()) {
    position.x = VeyPositionX;
    moveType = MoveType::Turn;
    return MoveResult::Moving;
  }
  const float speedX = sprintDirection.x * sprintSpeed * l_r;
  // With xOffset 0, x -0.1, speedX 10 and deltaTime 0.016, x would reach 0.06, which crosses: 0.01
  // s is spent up to the line, and CrossLine gets the other 0.006 s.
  const float x = position.x + speedX * deltaTime;
  const bool crosses = (x - xOffset) * l_r > 0;
  const float spent = crosses ? (xOffset - position.x) / speedX : deltaTime;
  position = {crosses ? xOffset : x, position.y + sprintDirection.y * upSpeed * spent};
  return crosses ? CrossLine(deltaTime - spent) : MissOrMoving(position.y);
}

// What the ray meets first decides the crossing: nothing is fatal unless invincible is set, a door
// goes to ReachDoor, a target is hit, and another collider counts as a miss.
MoveResult BreakLineStageController::CrossLine(float timeLeft) {
  const Vec2 direction = Normalized(Vec2(sprintDirection.x * l_r, sprintDirection.y));
  const auto hit = Physics::Raycast(Owner().Position(), direction, kSprintRayLength, layerMask);
  if (!hit) {
    if (invincible) return MoveTurn(timeLeft);
    moveType = MoveType::Turn;
    hitLine = true;
    return MoveResult::Fatal;
  }
  if (IsDoor(hit)) {
    // Tested at the door's height, so a target left behind below the door turns it into a miss.
    const MoveResult result = ReachDoor(PendingMissed(hit->point.y));
    if (result == MoveResult::Door) position.y += upSpeed * timeLeft;
    return result;
  }
  if (auto* target = hit->collider->Owner().Get<BeatPoint>()) return HitTarget(*target, timeLeft);
  MoveTurn(timeLeft);
  return MoveResult::Miss;
}

MoveResult BreakLineStageController::HitTarget(BeatPoint& target, float timeLeft) {
  if (!Pending() || target.finish) return MoveResult::Fatal;
  // Hitting another target means that the pending one was skipped. EnterMiss needs a pending
  // target, which the check above ensures.
  if (&target != Pending() && !isMiss) EnterMiss();
  target.OnHitPoint(*this, position.y, false);
  // A HitDir of -1 sends the figure back to the side it came from: l_r 1, from a sprint to the
  // right, becomes -1.
  l_r *= target.HitDir();
  if (finalController && beatPointList.back() == &target && !isMiss) {
    SetTransition(true);
    cameraStartTranisionX = cameraTransf->Position().x;
  }
  return MoveTurn(timeLeft);
}

MoveResult BreakLineStageController::MoveTurn(float deltaTime, bool IsNoUse) {
  KeepHeldSide();
  if (IsNoUse) return MoveResult::Miss;
  hitLine = true;
  moveType = MoveType::Turn;
  pathTimeCount += deltaTime;
  position.x = xOffset + pathLenX * turnXPath.Evaluate(pathTimeCount / pathRunTime) * l_r;
  position.y += upSpeed * deltaTime;
  if (pathTimeCount > pathRunTime) {
    moveType = MoveType::Up;
    pathTimeCount = 0;
  }
  // Judged at the full step's height, before a door pulls position back to its hit point.
  const bool missed = PendingMissed(position.y);
  const auto hit = Physics::Linecast(Owner().Position(), position, layerMask);
  if (!IsDoor(hit)) return missed ? MoveResult::Miss : MoveResult::Moving;
  position = hit->point;
  return ReachDoor(missed);
}

MoveResult BreakLineStageController::MoveUp(float deltaTime) {
  const float rise = upSpeed * deltaTime;
  position.y += rise;
  const auto hit = Physics::Raycast(Owner().Position(), {0, 1}, rise, layerMask);
  if (!IsDoor(hit)) return MissOrMoving(position.y);
  const bool missed = PendingMissed(position.y);
  position = hit->point;
  return ReachDoor(missed);
}

// A miss outranks the door: the transition starts only when the pending target was not missed.
MoveResult BreakLineStageController::ReachDoor(bool missed) {
  if (missed) return MoveResult::Miss;
  stageManager->StartTransition();
  return MoveResult::Door;
}

BeatPoint* BreakLineStageController::Pending() const {
  return beatPointIndex < beatCount() ? beatPointList[beatPointIndex].Get() : nullptr;
}

bool BreakLineStageController::PendingMissed(float y) const {
  return Pending() && Pending()->IsMiss(y);
}

MoveResult BreakLineStageController::MissOrMoving(float y) const {
  return PendingMissed(y) ? MoveResult::Miss : MoveResult::Moving;
}

bool BreakLineStageController::Held() const { return stageManager && stageManager->isrevive; }

void BreakLineStageController::KeepHeldSide() {
  if (!Held()) return;
  VeyPositionX = Owner().Position().x;
  l_r = VeyPositionX < 0 ? -1 : 1;
}

// Needs a pending target, which both callers check for. missPlayEnd goes false so that UpdateStage
// doesn't report a death at once.
void BreakLineStageController::EnterMiss() {
  isMiss = true;
  missPlayEnd = false;
  missStartTime = Time::Now();
  Pending()->PlayMiss(*this);
}

void BreakLineStageController::LeaveMiss() {
  isMiss = false;
  missPlayEnd = true;
}

// Carries the final section on past its last hit without UpdateStage, so here the moves' own rises
// count and their results are ignored. endAnimIsPlaying keeps the ending from being started on
// every later frame.
void BreakLineStageController::OnTransition(float deltaTime, float clipTime) {
  StageController::OnTransition(deltaTime, clipTime);
  if (!finalController || endAnimIsPlaying) return;
  Owner().SetAngle(0);
  if (moveType == MoveType::Turn) {
    MoveTurn(deltaTime);
  } else if (moveType == MoveType::Up) {
    MoveUp(deltaTime);
  }
  Owner().SetPosition(position);
  cameraTransf->SetPosition(
      Vec2(Lerp(cameraStartTranisionX, position.x, timeCount4Transition), position.y));
  if (timeCount4Transition <= kRunOutSeconds) return;
  endAnimIsPlaying = true;
  stageManager->PlayEndAnim(position);
}

void BreakLineStageController::UpdateCamera() {
  if (!cameraTransf) return;
  cameraTransf->SetPosition(Vec3(xOffset, position.y, -10));
  ColorTargetsInView();
}

void BreakLineStageController::OnStageColorChange(const StageColorConfig::Data& data) {
  theme_ = data;
  ColorTargetsInView();
}

// A theme fades in over many frames, so targets take its colours only as they come into view.
void BreakLineStageController::ColorTargetsInView() {
  if (!theme_ || !cameraTransf || beatPointList.empty()) return;
  const float y = cameraTransf->Position().y;
  // The first target's length stands for all of them. With the camera at 100 and m_ly 2, reach is
  // 9, so targets above 91 and up to 109 are coloured.
  const float reach = kViewReach + beatPointList[0]->m_ly / 2;
  const int end = FirstTargetAbove(y + reach);
  for (int i = FirstTargetAbove(y - reach); i < end; ++i) beatPointList[i]->UpdateColor(*theme_);
}

// A binary search, so heights must rise along the list, which Initialize fills in child order. It
// gives beatCount() when no target is higher.
int BreakLineStageController::FirstTargetAbove(float y) const {
  const auto height = [](const Handle<BeatPoint>& point) { return point->Owner().Position().y; };
  return static_cast<int>(std::ranges::upper_bound(beatPointList, y, {}, height) -
                          beatPointList.begin());
}

int BreakLineStageController::UpdateRevivePoint() {
  if (targetReviveIndex >= std::ssize(reviveTriggerPoint) ||
      position.y < reviveTriggerPoint[targetReviveIndex].y) {
    return -1;
  }
  HideReviveMarker(targetReviveIndex);
  return isMiss || PendingMissed(position.y) ? -1 : BankRevivePoint();
}

int BreakLineStageController::FirstTargetAfterRevive(int index) const {
  if (index < 0) return 0;
  // An entry of -1 gives target 0, and 4 gives 5. Without an entry, the heights decide.
  return index < std::ssize(reviveBeatIndex) ? reviveBeatIndex[index] + 1
                                             : FirstTargetAbove(revivePosition[index].y);
}

void BreakLineStageController::OnRevive(int index) {
  // Taps queued before the revive would otherwise start a sprint at once.
  inputCount = 0;
  StageController::OnRevive(index);
  LeaveMiss();
  const bool fromStart = index < 0;
  position = fromStart ? startPosition : revivePosition[index];
  moveType = fromStart ? MoveType::Up : reviveMoveType[index];
  pathTimeCount = fromStart ? 0 : revivePathTimeCount[index];
  l_r = fromStart ? startlr : reviveDir[index];
  hitLine = true;

  beatPointIndex = FirstTargetAfterRevive(index);
  for (int i = 0; i < beatCount(); ++i) {
    i < beatPointIndex ? beatPointList[i]->Finish() : beatPointList[i]->OnRevive();
  }
  if (Pending() && Pending()->group) Pending()->group->finishCount = Pending()->groupID;
  Owner().SetAngle(0);
  Owner().SetPosition(position);
  if (Held()) VeyPositionX = position.x;
  UpdateCamera();
}

// For a trigger at 10 the hold ends at 10.26, but a next tap due at 10.2 cuts it to 10.15. Targets
// and taps share one index.
float BreakLineStageController::ReviveHoldEnd(int index) const {
  const float end = reviveTriggerTimePoint[index] + kHoldSeconds;
  const int next = FirstTargetAfterRevive(index);
  // The hold must never swallow the tap that the next target needs.
  return next < std::ssize(inputTimePoints)
             ? std::min(end, inputTimePoints[next] - kEarliestPerfect)
             : end;
}

void BreakLineStageController::StandBeside(int index) {
  const Vec2 target = beatPointList[index]->Owner().Position();
  position = target + Vec2(pathLenX * l_r, 0);
  // Resuming a half-made turn would make the figure jump back to the line.
  moveType = MoveType::Up;
  pathTimeCount = 0;
  Owner().SetPosition(position);
  cameraTransf->SetPosition(target);
  ColorTargetsInView();
}

// Where a sprint begun now would meet the line. At x -1.2 with l_r -1, xOffset 0 and a sideways
// speed of 10, that takes 0.12 s. On the other side both signs flip, so the time stays positive.
Vec2 BreakLineStageController::recordPosition() const {
  const float sprintSeconds = (xOffset - position.x) / (sprintDirection.x * sprintSpeed * -l_r);
  return {xOffset, position.y + sprintSeconds * sprintDirection.y * upSpeed};
}

// Repeated entries weight the draw: four of the eight are 8 and two are 6. A perfect at combo 3
// gives 10 + 4 = 14.
int BreakLineStageController::ComputeScore(int combo, bool perfect) const {
  const int base = perfect ? 10 : randomScore[Random::Range(0, int{randomScore.size()})];
  return base + LineComboBonus(combo);
}

bool BreakLineStageController::IsGroup(int index) const {
  return index >= 0 && index < beatCount() && beatPointList[index]->group;
}

}  // namespace game
