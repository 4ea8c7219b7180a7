/*
 * Derives a rectangle from its anchors, pivot and size delta. The setters store their value and
 * call `Resolve`, which updates the anchor point and the size and goes on to the children. The
 * position itself lives in the object; the anchored position is always computed from it and
 * `anchorPoint_`.
 */
#include "engine/ui/rect_transform.h"

#include "engine/input/input.h"
#include "engine/ui/layouter.h"

namespace engine {

RectTransform& RectTransform::Of(Object& object) {
  if (auto* existing = object.Get<RectTransform>()) return *existing;
  auto& rect = object.Add<RectTransform>();
  rect.Resolve();
  return rect;
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  anchorMin_ = min;
  anchorMax_ = max;
  Resolve();
}

void RectTransform::SetPivot(Vec2 pivot) {
  pivot_ = pivot;
  Resolve();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  const Vec2 local = anchorPoint_ + position;
  if (local != Vec2(Owner().LocalPosition())) Owner().SetLocalPosition(local);
}

void RectTransform::SetSizeDelta(Vec2 delta) {
  sizeDelta_ = delta;
  Resolve();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
  // The size delta goes first, as the next line uses it. Offsets of 10 and -10 give a delta of -20
  // and, with a centred pivot, a position of 10 - 10 = 0.
  SetSizeDelta(max - min);
  SetAnchoredPosition(min + sizeDelta_ * pivot_);
}

Rect RectTransform::ScreenRect() const {
  const Rect world = WorldRect();
  return {world.min * kPixelsPerUnit, world.max * kPixelsPerUnit};
}

Vec2 RectTransform::FromScreen(Vec2 point) const {
  return Owner().ToWorld().Inverse().Point(point / kPixelsPerUnit);
}

LayoutHints& RectTransform::EditHints() {
  RequestLayout();
  RequestParentLayout();
  return hints_;
}

void RectTransform::RequestLayout() { Layouter::Request(*this); }

void RectTransform::LayoutNow() { Layouter::Run(*this); }

void RectTransform::OnReparented(bool keptWorld) {
  // `parent_` is still the old parent here, whose group has to close the gap. `Resolve` then
  // replaces it, and the request at the end reaches the new group.
  RequestParentLayout();
  // `Resolve` may move the object to keep its anchored position, so the place to be kept is saved
  // first.
  const Vec2 local = Owner().LocalPosition();
  Resolve();
  if (keptWorld) Owner().SetLocalPosition(local);
  RequestLayout();
}

Rect RectTransform::ParentRect() const { return parent_ ? parent_->LocalRect() : Rect(); }

void RectTransform::Resolve(bool byLayout) {
  parent_ = Owner().Parent() ? Owner().Parent()->Get<RectTransform>() : nullptr;
  const Rect around = ParentRect();
  const Vec2 span = around.Size() * (anchorMax_ - anchorMin_);
  const Vec2 anchorPoint = around.min + around.Size() * anchorMin_ + span * pivot_;
  if (anchorPoint != anchorPoint_) {
    // Must be read before `anchorPoint_` changes, as it is computed from it.
    const Vec2 anchored = AnchoredPosition();
    anchorPoint_ = anchorPoint;
    SetAnchoredPosition(anchored);
  }

  const bool resized = std::exchange(size_, span + sizeDelta_) != span + sizeDelta_;
  // Compares the rectangle, not just the size: a new pivot shifts it in local space, and the
  // children with it.
  if (std::exchange(resolved_, LocalRect()) == LocalRect()) return;
  for (int i = 0; i < Owner().ChildCount(); ++i) {
    auto* child = Owner().Child(i)->Get<RectTransform>();
    if (!child) continue;
    child->Resolve();
    // Such a child takes its room from this width, and no group will size it.
    if (child->hints_.fitWidth && !Layouter::Arranger(*child)) child->RequestLayout();
  }
  if (!byLayout) RequestLayout();
  if (resized) onResized();
}

void RectTransform::RequestParentLayout() {
  if (parent_ && parent_->Owner().Get<LayoutGroup>()) parent_->RequestLayout();
}

}  // namespace engine
