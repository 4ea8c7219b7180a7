/*
 * Derives each pose from the game's clock or frame count, not from stored progress, so objects
 * with equal settings stay in step.
 */
#include "game/core/anim/motions.h"

namespace game {

void MovePositionAnim::Update() {
  if (!target || time <= 0) return;
  // The remainder makes the move repeat: with a time of 2, second 5 gives 1 / 2, halfway.
  target->SetLocalPosition(Lerp(startPosition, endPosition, std::fmod(Time::Now(), time) / time));
}

void StarRotateAnim::Update() {
  const float alpha = colorCurve.Evaluate((Time::Now() + timeOffset) * speed);
  if (image) image->SetAlpha(alpha);
  Owner().SetAngle(Lerp(0.f, 360.f, alpha));
}

void FrameAnimation::Update() {
  if (!mRender || framesSprites.empty()) return;
  frameIndex = Time::FrameCount() % static_cast<int>(framesSprites.size());
  mRender->SetSprite(framesSprites[frameIndex]);
}

}  // namespace game
