#pragma once

#include "game/prelude.h"

namespace game {

/// Makes a page and the list within it scroll as one: the page first on the way down, and the list
/// first on the way back.
class ScrollRectGroup final : public InRect<Component>, public Draggable {
 public:
  /// The outer and the inner view.
  Handle<ScrollView> sr, srchild;
  Handle<ScrollView> currentSR;

  /// Takes over the drags and the wheel of both views.
  void Join(ScrollView& outer, ScrollView& inner);

  bool TakesDrag(Vec2) const override { return true; }
  void BeginDrag(const Pointer& pointer) override;
  void Drag(const Pointer& pointer) override;
  void EndDrag(const Pointer& pointer) override { currentSR->EndDrag(pointer); }

 private:
  void OnDisable() override { Halt(); }
  void Update() override;

  void Halt();
  void HandOver(ScrollView& next, const Pointer& pointer);
  /// Lets a fling that reaches the end of one view run on in the other.
  void CarryFling();
  void Glide();

  /// The pixels that the wheel has still to scroll down.
  float glide_ = 0;
};

}  // namespace game
