/*
 * Moves the main camera in LateUpdate, taking its height from the target section, or from a steady
 * climb when there is none.
 */
#include "game/stage/stage_camera_ai.h"

#include "game/stage/stage_controller.h"

namespace game {

void StageCameraAI::OnEnable() {
  if (Camera* camera = Camera::Main()) cameraTransfom = camera->Owner();
}

void StageCameraAI::LateUpdate() {
  y = target ? target->position.y : y + moveSpeed * Time::Delta();
  if (cameraTransfom) cameraTransfom->SetPosition(Vec2(target ? PathX() : 0, y));
}

// Searches from the top, so the highest leg starting at or below y wins. Below the path, or with
// fewer than two points, the figure's own x is used.
float StageCameraAI::PathX() const {
  for (auto i = std::ssize(pathPoints) - 2; i >= 0; --i) {
    const Vec2 &from = pathPoints[i], &to = pathPoints[i + 1];
    if (from.y <= y) return Lerp(from.x, to.x, InverseLerp(from.y, to.y, y));
  }
  return target->position.x;
}

}  // namespace game
