#pragma once

#include "engine/ui/control.h"

namespace engine {

/// Moves `content` behind a window by drags and the wheel, with inertia and elastic ends. The
/// window wants a `Mask`.
class ScrollView final : public InRect<Component>, public Draggable {
 public:
  Handle<RectTransform> content;
  /// The window; this object's own rectangle when none is set.
  Handle<RectTransform> viewport;
  bool horizontal = false;
  bool vertical = true;
  bool elastic = true;
  bool inertia = true;
  /// Off for a view whose drags are handed to it by other code.
  bool takesDrags = true;
  /// Pixels a second.
  Vec2 velocity;
  /// With the normalized position, late in any step in which the content moved or changed size,
  /// whoever moved it.
  Signal<Vec2> onValueChanged;
  Signal<const Pointer&> onBeginDrag, onDrag, onEndDrag;
  /// A view that takes no drags leaves the wheel to other code too. The pixels are `Nudge`'s.
  Signal<float> onWheel;

  /// (0, 0) at the bottom left and (1, 1) at the top right. Content that fits reads (0, 1).
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  float VerticalPosition() const { return NormalizedPosition().y; }
  void SetVerticalPosition(float position);
  float HorizontalPosition() const { return NormalizedPosition().x; }
  void SetHorizontalPosition(float position);
  void StopMovement();
  bool Dragging() const { return dragging_; }
  /// Glides by some pixels, as the wheel does: positive goes back towards the start.
  void Nudge(float pixels);

  bool TakesDrag(Vec2 direction) const override;
  /// Calling it again in mid-drag goes on from where the content is now.
  void BeginDrag(const Pointer& pointer) override;
  void Drag(const Pointer& pointer) override;
  void EndDrag(const Pointer& pointer) override;

 private:
  void OnDisable() override;
  void LateUpdate() override;
  RectTransform& Window() const { return viewport ? *viewport : GetRect(); }
  /// The content's anchored positions at its two ends.
  Rect Travel() const;
  void SetAxisPosition(int axis, float normalized);
  float Coast(int axis, float position, const Rect& travel);

  bool dragging_ = false;
  Vec2 grabOffset_;
  Vec2 glide_;
  Vec2 lastPosition_;
  std::optional<Rect> lastTravel_;
};

}  // namespace engine
