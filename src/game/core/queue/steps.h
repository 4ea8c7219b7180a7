#pragma once

#include "game/prelude.h"

#include "game/core/queue/action_queue.h"

namespace game {

/// The time that a step has run, measured against its delay and its duration.
struct StepClock {
  /// False while the delay lasts.
  bool Advance(float seconds) { return (elapsed += seconds) >= delay; }
  float Progress() const { return duration > 0 ? (elapsed - delay) / duration : 1; }
  bool Overrun() const { return elapsed - delay > duration; }

  float duration = 0;
  float delay = 0;
  float elapsed = 0;
};

/// Waits.
class DelayAction {
 public:
  explicit DelayAction(float seconds) : clock_{seconds} {}
  bool operator()(float seconds) { return clock_.Advance(seconds) && clock_.Overrun(); }

 private:
  StepClock clock_;
};

/// Scales an object by a curve for each axis; an axis whose curve is empty keeps its scale.
class ScaleAction {
 public:
  ScaleAction(float seconds, Curve x, Curve y, Curve z, Handle<Object> target, float delay = 0);
  bool operator()(float seconds);

 private:
  StepClock clock_;
  std::array<Curve, 3> curves_;
  Handle<Object> target_;
};

/// Moves an object along a straight line. The end action runs even if the object is gone.
class MoveAction {
 public:
  MoveAction(Handle<Object> target, float seconds, Vec3 from, Vec3 to, bool disableOnAnimFinish,
             std::function<void()> endAction, bool worldSpace, float delay = 0);
  bool operator()(float seconds);

 private:
  friend class Move2TargetFixUI;

  StepClock clock_;
  Handle<Object> target_;
  Vec3 from_, to_;
  bool disableOnAnimFinish_;
  std::function<void()> endAction_;
  bool worldSpace_;
};

/// A move that asks for its end point when it first runs.
class Move2TargetFixUI {
 public:
  Move2TargetFixUI(Handle<Object> target, float seconds, Vec3 from, std::function<Vec3()> to,
                   bool disableOnAnimFinish, std::function<void()> endAction, bool worldSpace,
                   float delay = 0);
  bool operator()(float seconds);

 private:
  MoveAction move_;
  std::function<Vec3()> to_;
};

/// Fades a canvas group along a curve.
class CanvasGroupAlphaAction {
 public:
  CanvasGroupAlphaAction(Handle<CanvasGroup> group, Curve alpha, float seconds, float delay = 0)
      : clock_{seconds, delay}, group_(group), alpha_(std::move(alpha)) {}
  bool operator()(float seconds);

 private:
  StepClock clock_;
  Handle<CanvasGroup> group_;
  Curve alpha_;
};

/// Colours an image along a gradient.
class ImageColorAction {
 public:
  ImageColorAction(Handle<Image> image, Gradient color, float seconds, float delay = 0)
      : clock_{seconds, delay}, image_(image), color_(std::move(color)) {}
  bool operator()(float seconds);

 private:
  StepClock clock_;
  Handle<Image> image_;
  Gradient color_;
};

/// `scale`, with each axis that has a curve read from it at `time`.
Vec3 ScaleByCurves(Vec3 scale, const Curve& x, const Curve& y, const Curve& z, float time);

}  // namespace game
