#pragma once

#include "game/prelude.h"

namespace game {

/// Makes a page and the list within it scroll as one: the page first on the way down, and the list
/// first on the way back.
class ScrollRectGroup final : public Component, public Draggable {
 public:
  /// The outer and the inner view. Neither takes drags itself.
  Handle<ScrollView> sr, srchild;
  Handle<ScrollView> currentSR;

  bool TakesDrag(Vec2) const override { return true; }
  void BeginDrag(const Pointer& pointer) override;
  void Drag(const Pointer& pointer) override;
  void EndDrag(const Pointer& pointer) override;

 private:
  void OnStart() override { currentSR = sr; }
  void HandOver(ScrollView& next, const Pointer& pointer);
};

}  // namespace game
