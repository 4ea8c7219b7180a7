/*
 * Measures the text against its view on each update outside a pause, so a changed text starts or
 * stops rolling by itself; subclasses supply only the positions.
 */
#include "game/core/ui/auto_roll_text.h"

namespace game {

void RollingText::Update() {
  timeCount -= Time::Delta();
  if (timeCount > 0) return;

  const float overflow = RectTransform::Of(*text).Width() - RectTransform::Of(*view).Width();
  const float start = StartX(overflow);
  if (roll != (overflow > 0)) {
    roll = !roll;
    dir = -1;
    Place({roll ? start : 0, 0});
    OnRollChanged();
  } else if (roll) {
    const float x = X() + speed * static_cast<float>(dir) * Time::Delta();
    // With an overflow of 80, a left-anchored text runs from 0 to -80 and a centred one from 40 to
    // -40.
    if (dir < 0 ? x < start - overflow : x > start) {
      dir = -dir;
      timeCount = stopTime;
    }
    Place({x, 0});
  }
}

void AutoRollText::AddRollAction(std::function<void()> stop, std::function<void()> start) {
  onStopRoll = std::move(stop);
  onStartRoll = std::move(start);
}

float AutoRollText::X() const { return RectTransform::Of(*text).AnchoredPosition().x; }

void AutoRollText::Place(Vec2 position) { RectTransform::Of(*text).SetAnchoredPosition(position); }

void AutoRollText::OnRollChanged() {
  if (const auto& action = roll ? onStartRoll : onStopRoll) action();
}

}  // namespace game
