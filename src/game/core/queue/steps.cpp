/*
 * Animates objects, canvas groups and images as steps that are called with the frame time until
 * they return true. A call checks that its target still exists, advances the clock, which holds
 * the step back during the delay, and then applies the value for the progress so far. A target
 * that is destroyed midway ends its step.
 */
#include "game/core/queue/steps.h"

namespace game {

Vec3 ScaleByCurves(Vec3 scale, const Curve& x, const Curve& y, const Curve& z, float time) {
  const auto axis = [time](const Curve& curve, float current) {
    return curve.keys.empty() ? current : curve.Evaluate(time);
  };
  return {axis(x, scale.x), axis(y, scale.y), axis(z, scale.z)};
}

ScaleAction::ScaleAction(float seconds, Curve x, Curve y, Curve z, Handle<Object> target,
                         float delay)
    : clock_{seconds, delay}, curves_{std::move(x), std::move(y), std::move(z)}, target_(target) {}

bool ScaleAction::operator()(float seconds) {
  if (!target_) return true;
  if (!clock_.Advance(seconds)) return false;
  // A late frame must not read past the curves' end: 0.52 s into a 0.5 s step gives 1.04, which
  // becomes 1.
  const float progress = std::min(clock_.Progress(), 1.f);
  const auto& [x, y, z] = curves_;
  target_->SetLocalScale(ScaleByCurves(target_->LocalScale(), x, y, z, progress));
  target_->SetActive(true);
  return progress >= 1;
}

MoveAction::MoveAction(Handle<Object> target, float seconds, Vec3 from, Vec3 to,
                       bool disableOnAnimFinish, std::function<void()> endAction, bool worldSpace,
                       float delay)
    : clock_{seconds, delay},
      target_(target),
      from_(from),
      to_(to),
      disableOnAnimFinish_(disableOnAnimFinish),
      endAction_(std::move(endAction)),
      worldSpace_(worldSpace) {}

bool MoveAction::operator()(float seconds) {
  if (target_) {
    if (!clock_.Advance(seconds)) return false;
    const Vec3 position = Lerp(from_, to_, clock_.Progress());
    worldSpace_ ? target_->SetPosition(position) : target_->SetLocalPosition(position);
    target_->SetActive(true);
    // Overrun is a strict test, so a frame that lands exactly on the duration draws the end
    // position and the step finishes one frame later.
    if (!clock_.Overrun()) return false;
    if (disableOnAnimFinish_) target_->SetActive(false);
  }
  // Emptied before it is called, so another call of this step cannot run the end action twice.
  if (const auto endAction = std::exchange(endAction_, {})) endAction();
  return true;
}

Move2TargetFixUI::Move2TargetFixUI(Handle<Object> target, float seconds, Vec3 from,
                                   std::function<Vec3()> to, bool disableOnAnimFinish,
                                   std::function<void()> endAction, bool worldSpace, float delay)
    : move_(target, seconds, from, from, disableOnAnimFinish, std::move(endAction), worldSpace,
            delay),
      to_(std::move(to)) {}

// The end point is asked for on the first call, even if that falls within the delay. If asking
// throws, the end point stays equal to the start, as the constructor set it.
bool Move2TargetFixUI::operator()(float seconds) {
  // The end action may hand out a reward, so it must run even if the destination is gone.
  if (const auto to = std::exchange(to_, {})) Guarded([&] { move_.to_ = to(); });
  return move_(seconds);
}

bool CanvasGroupAlphaAction::operator()(float seconds) {
  if (!group_) return true;
  if (!clock_.Advance(seconds)) return false;
  group_->alpha = alpha_.Evaluate(clock_.Progress());
  return clock_.Progress() >= 1;
}

bool ImageColorAction::operator()(float seconds) {
  if (!image_) return true;
  if (!clock_.Advance(seconds)) return false;
  image_->color = color_.Evaluate(clock_.Progress());
  return clock_.Progress() >= 1;
}

}  // namespace game
