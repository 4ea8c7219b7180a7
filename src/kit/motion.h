#pragma once

#include "engine/ui/control.h"
#include "kit/node.h"

namespace kit {

/// Fades and scales its object in whenever it, or its canvas, is shown.
class Appear final : public InRect<Component> {
 public:
  float fromScale;
  float seconds;
  float delay;

  explicit Appear(float fromScale = 0.88f, float seconds = 0.2f, float delay = 0)
      : fromScale(fromScale), seconds(seconds), delay(delay) {}

  void Play();

 private:
  void OnCreate() override;
  void OnEnable() override { Play(); }
  void OnDisable() override { Pose(1); }
  void Update() override;
  void Pose(float progress);

  float elapsed_ = 0;
  bool playing_ = false;
};

/// Breathes, to draw the eye.
class Pulse final : public InRect<Component> {
 public:
  float amount;
  float period;

  explicit Pulse(float amount = 0.04f, float period = 1.4f) : amount(amount), period(period) {}

 private:
  void OnDisable() override { GetRect().drawScale = 1; }
  void Update() override;

  float phase_ = 0;
};

/// Turns its object; clockwise when negative.
class Spin final : public Component {
 public:
  float degreesPerSecond;

  explicit Spin(float degreesPerSecond) : degreesPerSecond(degreesPerSecond) {}

 private:
  void Update() override;
};

/// The dip of a pressed control, its click, and its fading while it is not interactable.
class PressFeedback final : public InRect<Component> {
 public:
  bool silent = false;
  /// How it is drawn while it is not interactable.
  float lockedOpacity = 0.45f;

  /// Gives `control` its feedback.
  static PressFeedback& AddTo(Control& control);

 private:
  void OnDisable() override;
  void LateUpdate() override;

  bool held_ = false;
  float depth_ = 0;
};

/// Swells an object for a moment, as a counter does when it changes.
void Punch(Object& object, float amount = 0.2f);

}  // namespace kit
