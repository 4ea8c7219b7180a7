#pragma once

#include "engine/base/signal.h"
#include "engine/scene/object.h"

namespace engine {

/// How a rectangle takes part in automatic layout.
struct LayoutHints {
  /// The parent's layout group leaves it alone.
  bool ignore = false;
  /// Its share of the room that is left along a row or a column.
  float grow = 0;
  /// As high as its row, or as wide as its column.
  bool stretch = false;
  /// Takes the size of its text or of its layout group's children.
  bool fitWidth = false;
  bool fitHeight = false;
};

/// An object's rectangle, in pixels with y up. The object's local position is where its pivot is,
/// so moving the object changes the anchored position and the reverse.
class RectTransform final : public Component {
 public:
  /// For passing effects on this and all below: they change the drawing and nothing else. The
  /// scale is about the rectangle's centre.
  float drawScale = 1;
  float drawOpacity = 1;
  Signal<> onResized;

  /// The object's rectangle. A new one is 100 by 100, in the middle of its parent.
  static RectTransform& Of(Object& object);

  /// Anchors are shares of the parent's rectangle, (0, 0) being its bottom left.
  Vec2 AnchorMin() const { return anchorMin_; }
  Vec2 AnchorMax() const { return anchorMax_; }
  /// Keeps the anchored position and the size delta, as `SetPivot` does.
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return pivot_; }
  void SetPivot(Vec2 pivot);

  /// From the anchors to the pivot.
  Vec2 AnchoredPosition() const { return Vec2(Owner().LocalPosition()) - anchorPoint_; }
  void SetAnchoredPosition(Vec2 position);
  /// The size, less the distance between the anchors.
  Vec2 SizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vec2 delta);
  Vec2 Size() const { return size_; }
  float Width() const { return size_.x; }
  float Height() const { return size_.y; }
  void SetSize(Vec2 size) { SetSizeDelta(size - (size_ - sizeDelta_)); }
  /// From the lower anchor to the bottom left corner, and from the upper one to the top right.
  Vec2 OffsetMin() const { return AnchoredPosition() - sizeDelta_ * pivot_; }
  Vec2 OffsetMax() const { return OffsetMin() + sizeDelta_; }
  void SetOffsets(Vec2 min, Vec2 max);

  /// In the object's own space.
  Rect LocalRect() const { return {-size_ * pivot_, size_ * (1.f - pivot_)}; }
  /// In UI world units.
  Rect WorldRect() const { return Owner().ToWorld().Bounds(LocalRect()); }
  /// In screen pixels from the centre, y up.
  Rect ScreenRect() const;
  /// A point of the screen, such as a touch, in the object's own space.
  Vec2 FromScreen(Vec2 point) const;

  const LayoutHints& Hints() const { return hints_; }
  LayoutHints& EditHints();
  /// Has this laid out again at the end of the step, with the layout groups that hold it.
  void RequestLayout();
  /// Lays this out at once, even while it is inactive, for code that needs the sizes now.
  void LayoutNow();

 private:
  friend class Layouter;

  void OnCreate() override { Resolve(); }
  void OnEnable() override { RequestLayout(); }
  void OnDisable() override { RequestParentLayout(); }
  void OnReparented(bool keptWorld) override;
  Rect ParentRect() const;
  void Resolve(bool byLayout = false);
  void RequestParentLayout();

  Vec2 anchorMin_{0.5f};
  Vec2 anchorMax_{0.5f};
  Vec2 pivot_{0.5f};
  Vec2 sizeDelta_{100};
  Vec2 size_{100};
  /// Where the anchored position counts from, in the parent's space.
  Vec2 anchorPoint_{0};
  /// The rectangle that the children were last placed in.
  Rect resolved_;
  Handle<RectTransform> parent_;
  LayoutHints hints_;
  bool queued_ = false;
};

/// The base of components that live in their object's rectangle.
template <class Base>
class InRect : public Base {
 public:
  RectTransform& GetRect() const {
    if (!rect_) rect_ = RectTransform::Of(this->Owner());
    return *rect_;
  }

 private:
  mutable Handle<RectTransform> rect_;
};

}  // namespace engine
