/*
 * Keeps the list of running canvases in the order shown, and holds each root canvas over the
 * screen. Enabling, reparenting and outside callers all go through `Pin`, which works out afresh
 * whether the canvas is a root. It may be called repeatedly, since it returns early once the
 * canvas is in place.
 */
#include "engine/ui/canvas.h"

#include "engine/input/input.h"

namespace engine {
namespace {

std::vector<Canvas*>& RunningCanvases() {
  static std::vector<Canvas*> canvases;
  return canvases;
}

bool CoversScreen(const Affine& toWorld) {
  const auto near = [](Vec2 world, Vec2 pixels, float tolerance) {
    return glm::distance(world * kPixelsPerUnit, pixels) < tolerance;
  };
  return near(toWorld.origin, {0, 0}, 0.05f) && near(toWorld.x, {1, 0}, 1e-4f) &&
         near(toWorld.y, {0, 1}, 1e-4f);
}

}  // namespace

bool Canvas::IsRoot() const {
  const Object* parent = Owner().Parent();
  return !parent || !parent->GetInParents<Canvas>();
}

void Canvas::Pin() {
  Object& object = Owner();
  RectTransform& rect = GetRect();
  if (!IsRoot()) {
    // Undoes the root placement once, when the canvas becomes nested; later calls leave its own
    // placement alone.
    if (std::exchange(pinned_, false)) {
      object.SetLocalScale(1.f);
      object.SetLocalAngle(0);
      rect.SetAnchoredPosition({0, 0});
    }
    return;
  }
  pinned_ = true;
  if (rect.LocalRect() != Rect::Around({0, 0}, kScreenSize)) {
    rect.SetAnchors(Vec2(0.5f), Vec2(0.5f));
    rect.SetPivot(Vec2(0.5f));
    rect.SetSizeDelta(kScreenSize);
  }
  if (CoversScreen(object.ToWorld())) return;
  const Affine above = object.Parent() ? object.Parent()->ToWorld() : Affine();
  const Vec2 scaleAbove{glm::length(above.x), glm::length(above.y)};
  // Cancels the scale inherited from above: under a parent at scale 2 the local scale is half the
  // usual. The floor avoids dividing by zero under a parent scaled to nothing.
  object.SetLocalScale(1.f / (glm::max(scaleAbove, 1e-6f) * kPixelsPerUnit));
  object.SetAngle(0);
  object.SetPosition(Vec2(0, 0));
}

const std::vector<Canvas*>& Canvas::AllRunning() { return RunningCanvases(); }

void Canvas::OnEnable() {
  RunningCanvases().push_back(this);
  // Placed before listeners hear of it, so they find it in position.
  Pin();
  onShown();
}

void Canvas::OnDisable() { std::erase(RunningCanvases(), this); }

void Canvas::OnReparented(bool) {
  Pin();
  const Object* parent = Owner().Parent();
  const bool last = !parent || parent->Child(parent->ChildCount() - 1) == &Owner();
  // Becoming the last sibling counts as being shown last. A canvas that is not running is not in
  // the list, and is not added.
  if (last && std::erase(RunningCanvases(), this) > 0) RunningCanvases().push_back(this);
}

}  // namespace engine
