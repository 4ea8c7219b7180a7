/*
 * Turns a press or drag on the track into a value, and shows the value by moving the anchors of
 * the fill and the handle. Presses, drags and range changes all end in SetValueWithoutNotify,
 * which clamps; SetRange sends no signal even when it moves the value.
 */
#include "engine/ui/slider.h"

namespace engine {

void Slider::SetValue(float value) {
  const float before = value_;
  SetValueWithoutNotify(value);
  if (value_ != before) onValueChanged(value_);
}

void Slider::SetValueWithoutNotify(float value) {
  if (wholeNumbers) value = std::round(value);
  // NaN fails this comparison and so becomes the minimum.
  value_ = value > min_ ? std::min(value, max_) : min_;
  const float share = InverseLerp(min_, max_, value_);
  if (fill) fill->SetAnchors({0, fill->AnchorMin().y}, {share, fill->AnchorMax().y});
  if (handle) handle->SetAnchors({share, handle->AnchorMin().y}, {share, handle->AnchorMax().y});
}

void Slider::SetRange(float min, float max) {
  min_ = min;
  max_ = std::max(min, max);
  SetValueWithoutNotify(value_);
}

bool Slider::TakesDrag(Vec2 direction) const {
  return Interactable() && std::abs(direction.x) >= std::abs(direction.y);
}

void Slider::OnPressed(const Pointer& pointer) {
  const RectTransform& track = handle ? RectTransform::Of(*handle->Owner().Parent()) : GetRect();
  const Rect bounds = track.LocalRect();
  const float x = track.FromScreen(pointer.position).x;
  SetValue(Lerp(min_, max_, InverseLerp(bounds.min.x, bounds.max.x, x)));
}

}  // namespace engine
