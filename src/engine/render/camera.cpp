/*
 * Keeps the running cameras in the order in which they were enabled, and converts points between
 * world, screen and UI through `View`.
 */
#include "engine/render/camera.h"

#include "engine/input/input.h"

namespace engine {
namespace {

[[clang::no_destroy]] std::vector<Camera*> running;

}  // namespace

Camera* Camera::Main() { return running.empty() ? nullptr : running.front(); }

void Camera::OnEnable() { running.push_back(this); }
void Camera::OnDisable() { std::erase(running, this); }

Affine Camera::View() const {
  const float unitsPerPixel = 2 * orthographicSize / kScreenSize.y;
  const Affine turned = Affine::From({0, 0}, -Owner().Angle(), Vec2(1 / unitsPerPixel));
  // The shift applies first, so that the turn and the scale are about the camera's position.
  return turned * Affine::From(-Vec2(Owner().Position()));
}

Vec2 Camera::WorldToUi(Vec2 world) const { return View().Point(world) / kPixelsPerUnit; }
Vec2 Camera::UiToWorld(Vec2 ui) const { return View().Inverse().Point(ui * kPixelsPerUnit); }

}  // namespace engine
