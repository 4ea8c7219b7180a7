/*
 * Climbs at a fixed speed and settles contacts with box casts. OnUpdate feeds time to Move2, which
 * picks TakeOff, Run or Fly. A landing, or a run off a surface's end, hands the unused part of the
 * step back to Move2. `position`, `jumpPoint` and `jumping` carry the motion from step to step. A
 * true result means death and is passed straight up, because DieAt has by then placed the figure
 * and disabled the controller.
 */
#include "game/stage/jump/jump_stage_controller.h"

#include "game/core/shortcuts.h"

namespace game {
namespace {

// At 90 the climb along +y would lie level on the screen; 75 leaves a slope of 15 degrees.
constexpr float kCameraAngle = 75;
constexpr int kTakeOffScore = 6;
/// The cosine of 170 degrees: a face must look that squarely against gravity to be stood on.
constexpr float kSteepestFooting = -0.9848f;
/// Casts start this far clear of the surface. From a box that just touches, rounding would decide
/// which side it hits.
constexpr float kClearance = 0.001f;

}  // namespace

void JumpStageController::Initialize(int index) {
  StageController::Initialize(index);
  // OnRevive returns to these three for a negative index.
  startPosition = position;
  startJumpPoint = jumpPoint;
  startIsGround = isGround;
}

void JumpStageController::OnActive(float clipTimeCount) {
  StageController::OnActive(clipTimeCount);
  Owner().SetPosition(position);
  cameraTransf = Camera::Main()->Owner();
  cameraTransf->SetLocalAngle(kCameraAngle);
  Turn(0);
}

bool JumpStageController::OnUpdate(float deltaTime, float clipTime, bool autoPlay) {
  bool died = false;
  if (const auto tap = autoPlay ? DueAutoTap(clipTime) : std::nullopt) {
    // Splits the frame at the tap: for 0.016 s ending at 10.000 and a tap at 9.990, 0.006 s pass
    // before it and 0.010 s after. The minimum keeps the first part from going negative when the
    // tap is older than the frame.
    const float afterTap = std::min(deltaTime, clipTime - *tap);
    died = Move2(deltaTime - afterTap);
    if (!died) {
      HandleInput();
      died = Move2(afterTap);
      HandleInputEnd();
      ++inputIndex;
    }
  } else {
    died = Move2(deltaTime);
  }
  UpdateCamera();
  Owner().SetPosition(Vec3(position, 0));
  return died;
}

bool JumpStageController::Move2(float deltaTime) {
  HideMarkerInReach();
  if (jumping) Turn(std::max(nowAngle - turnSpeed * deltaTime, targetAngle));
  const float rise = moveSpeed * deltaTime;
  // TakeOff leaves the buffer set, so a tap still held at landing jumps again at once.
  if (CheckJumpBuffer() && (!jumping || jumpAnywhere)) return TakeOff(rise);
  return jumping ? Fly(rise) : Run(rise);
}

bool JumpStageController::TakeOff(float rise) {
  jumping = true;
  isGround = false;
  jumpPoint = position;
  targetAngle -= 180;
  if (MoveAlongSurface({-gravityDir.x * GetParabolaY(rise - halfJumpDis), rise})) {
    Log::Info("起跳过程碰到障碍{}", jumpPoint.x);
    return true;
  }
  ScoreTakeOff();
  return false;
}

bool JumpStageController::Run(float rise) {
  // Starts just clear of the surface and ends just inside it, so a figure that stands exactly on a
  // face still finds it.
  const auto below = Physics::BoxCast(position - gravityDir * kClearance, size, gravityDir,
                                      2 * kClearance, raycastLayerMask);
  if (below) finalHitTagret = Footing(*below);
  if (below && !finalHitTagret) return DieAt(below->centroid);
  if (!finalHitTagret) return MoveAlongSurface({gravityDir.x * -a * rise * rise, rise});

  if (MoveAlongSurface({0, rise})) return true;
  // The figure runs on until its trailing edge has left: a surface that ends at 10 carries a
  // figure of 0.32 up to 10.16. At 10.20, the last 0.04 are replayed as a fall.
  const float end = finalHitTagret->WorldBounds().max.y + size.y / 2;
  return position.y >= end && DropOff(*finalHitTagret, end, position.y - end);
}

bool JumpStageController::DropOff(JumpSurface& surface, float y, float rise) {
  // Set before the Move2 below, which would otherwise choose Run.
  jumping = true;
  isGround = false;
  position.y = y;
  // From here the figure falls as from the top of a jump.
  jumpPoint = {StandingX(surface) + gravityDir.x * jumpHeight, y - halfJumpDis};
  surface.SetEnabled(false);
  leftBehind_.push_back(surface);
  finalHitTagret = {};
  return Move2(rise / moveSpeed);
}

bool JumpStageController::Fly(float rise) {
  const Vec2 move(ArcX(jumpPoint, gravityDir, position.y + rise) - position.x, rise);
  const bool falling = position.y + rise > jumpPoint.y + halfJumpDis;
  // The start is shifted back by one clearance, so a falling cast needs two to reach just past the
  // true end. A rising one stays short and clear of the surface it leaves.
  const Vec2 cast = falling ? move + gravityDir * 2.f * kClearance : move;
  const auto hit = Physics::BoxCast(position - gravityDir * kClearance, size, cast,
                                    glm::length(cast), raycastLayerMask);
  if (hit) {
    finalHitTagret = Footing(*hit);
    if (!finalHitTagret) return DieAt(hit->centroid);
    const float x = StandingX(*finalHitTagret);
    // The climb left until the falling half of the arc meets `x`. From the take-off, a surface at
    // the same level gives 0.688 + 0.688 = 1.376, and one 0.3 higher about 0.517 + 0.688 = 1.205.
    // For a surface above the top this is not a number, the test below fails and the flight goes
    // on.
    const float toLanding =
        GetParabolaX((jumpPoint.x - x) * gravityDir.x) + halfJumpDis - (position.y - jumpPoint.y);
    if (toLanding <= rise) {
      jumping = false;
      isGround = true;
      // A level jump lasts about 0.376 s, enough for 169 of the 180 degrees at the default speed;
      // this adds the rest.
      Turn(targetAngle);
      Advance({0, toLanding});
      position.x = x;
      return Move2((rise - toLanding) / moveSpeed);
    }
  }
  Advance(move);
  return false;
}

JumpSurface* JumpStageController::Footing(const CastHit& hit) const {
  // The side of a pillar faces across gravity and gives 0, so running into it is fatal even on the
  // wall layer.
  const bool level = glm::dot(hit.normal, gravityDir) < kSteepestFooting;
  if (!level || hit.collider->Owner().GetLayer() == deathLayer) return nullptr;
  return dynamic_cast<JumpSurface*>(hit.collider.Get());
}

float JumpStageController::StandingX(const JumpSurface& surface) const {
  const Rect bounds = surface.WorldBounds();
  // For ground from 1.5 to 9.5 and a figure of 0.32: 5.5 - 4.16 = 1.34, half a figure off the
  // face.
  return bounds.Centre().x - (bounds.Width() + size.x) / 2 * gravityDir.x;
}

bool JumpStageController::MoveAlongSurface(Vec2 move) {
  // With a width of 0.32 the box narrows to 0.288 and shifts by 0.016. Its outer edge stays in
  // place and its inner edge clears the surface by 0.032. A hit adds the shift back to get the
  // figure's true centre.
  const Vec2 lift = gravityDir * size.x * 0.05f;
  const auto hit = Physics::BoxCast(position - lift, size * Vec2(0.9f, 1), move, glm::length(move),
                                    raycastLayerMask);
  if (hit) return DieAt(hit->centroid + lift);
  Advance(move);
  return false;
}

void JumpStageController::Advance(Vec2 move) {
  // Near a height of 10,000, neighbouring floats are about 0.001 apart. Without the remainder, the
  // rounding of every step would add up and pull the climb off its timing.
  const double y = remainder_ + position.y + move.y;
  position = {position.x + move.x, y};
  remainder_ = y - position.y;
}

bool JumpStageController::DieAt(Vec2 place) {
  position = place;
  SetEnabled(false);
  return true;
}

void JumpStageController::Turn(float angle) {
  nowAngle = angle;
  Owner().SetAngle(angle);
}

void JumpStageController::HideMarkerInReach() {
  const auto point = std::ranges::find_if(points, [this](const JumpBeatPoint& window) {
    return window.Contains(position.y) && window.go && window.go->ActiveSelf();
  });
  if (point != points.end()) point->go->SetActive(false);
}

void JumpStageController::ScoreTakeOff() {
  const auto point = std::ranges::find_if(points, [this](const JumpBeatPoint& window) {
    // Tests `jumpPoint`, since `position` has already moved on by one step.
    return !window.flag && window.Contains(jumpPoint.y);
  });
  if (point == points.end()) return;
  point->flag = true;
  // Gravity toward +x gives 90 degrees, gravity toward -y gives 0.
  const float upright = std::atan2(gravityDir.x, -gravityDir.y) * kRadToDeg;
  Game().GetScore(kTakeOffScore, jumpPoint, upright, ScoreHintType::GREAT);
  Game().ShowSnakeTouchAnim(jumpPoint, false);
}

void JumpStageController::UpdateCamera() {
  if (!cameraTransf) return;
  // With the default band of -1.3 to 2, an x of 1.34 gives 0 and 2.5 gives 0.5.
  const float beyondBand =
      position.x - std::clamp(position.x, cameraXFollowEnableLValue, cameraXFollowEnableRValue);
  cameraTransf->SetPosition(Vec3(beyondBand, position.y, 0) + cameraOffest);
}

void JumpStageController::OnRevive(int index) {
  StageController::OnRevive(index);
  const bool fromStart = index < 0;
  position = fromStart ? startPosition : revivePosition[index];
  jumpPoint = fromStart ? startJumpPoint : reviveJumpPoints[index];
  isGround = fromStart ? startIsGround : reviveIsGround[index];
  // In an airborne revive the restored `jumpPoint` lets Fly carry on along the same arc.
  jumping = !isGround;
  jumpBuffer = 0;
  remainder_ = 0;
  // Otherwise Run could measure its end from a surface met before the revive.
  finalHitTagret = {};
  for (const auto& surface : std::exchange(leftBehind_, {})) surface->SetEnabled(true);
  Owner().SetPosition(position);
  UpdateCamera();
}

void JumpStageController::OnStageFinish() {
  StageController::OnStageFinish();
  OnStageEnd();
}

}  // namespace game
