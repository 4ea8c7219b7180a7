#pragma once

#include "engine/ui/control.h"

namespace engine {

/// A value along a horizontal track. Disabled, it only shows the value: a progress bar.
class Slider final : public Control, public Draggable {
 public:
  /// Anchored to the share of its parent that the value covers.
  Handle<RectTransform> fill;
  /// Anchored at the value's place along its parent.
  Handle<RectTransform> handle;
  bool wholeNumbers = false;
  Signal<float> onValueChanged;

  float Value() const { return value_; }
  /// Clamped to the range; sends `onValueChanged` on a change.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  float Min() const { return min_; }
  float Max() const { return max_; }
  /// From 0 to 1 at first.
  void SetRange(float min, float max);

  bool TakesDrag(Vec2 direction) const override;
  void BeginDrag(const Pointer&) override {}
  void Drag(const Pointer& pointer) override { OnPressed(pointer); }
  void EndDrag(const Pointer&) override {}

 private:
  void OnPressed(const Pointer& pointer) override;

  float value_ = 0;
  float min_ = 0;
  float max_ = 1;
};

}  // namespace engine
