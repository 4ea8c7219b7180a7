/*
 * Plays keyframed animations and fires the events placed along them. Each Drive adds a closure
 * that reads its curve and applies the value, and an Animator step moves the clock, poses all
 * tracks and then fires the events that are due. Play sets the clock, the current animation and
 * the next event together, and an event's action may change them in the middle of a step.
 */
#include "engine/anim/animator.h"

#include <algorithm>

#include "engine/base/game_time.h"
#include "engine/base/log.h"

namespace engine {

Animation& Animation::Drive(Curve curve, std::function<void(float)> apply) {
  tracks.emplace_back([curve = std::move(curve), apply = std::move(apply)](float seconds) {
    apply(curve.Evaluate(seconds));
  });
  return *this;
}

Animation& Animation::Scale(Object& target, Curve curve) {
  // A handle, tested at every step, because the target may be gone while the animation still
  // plays.
  return Drive(std::move(curve), [object = Handle(target)](float scale) {
    if (object) object->SetLocalScale(scale);
  });
}

Animation& Animation::Angle(Object& target, Curve curve) {
  return Drive(std::move(curve), [object = Handle(target)](float degrees) {
    if (object) object->SetLocalAngle(degrees);
  });
}

Animation& Animation::At(float seconds, std::function<void()> action) {
  // Keeps the events sorted, as Play and Update rely on it. Events with equal times keep the order
  // in which they were added.
  const auto place = std::ranges::upper_bound(events, seconds, {}, &Event::seconds);
  events.insert(place, {seconds, std::move(action)});
  return *this;
}

Animation& Animation::Loop() {
  loop = true;
  return *this;
}

Animation& Animator::Define(std::string name, float seconds) {
  // A deque does not move its elements when it grows at the end, so `playing_` and the references
  // given out earlier stay valid.
  return animations_.emplace_back(Animation{.name = std::move(name), .length = seconds});
}

void Animator::Play(std::string_view name, float from) {
  const auto found = std::ranges::find(animations_, name, &Animation::name);
  if (found == animations_.end()) {
    // An unknown name leaves the current animation playing.
    return Log::Error("{} has no animation {}", Owner().FullPath(), name);
  }
  playing_ = &*found;
  seconds_ = Clamp01(from) * found->length;
  // Skips the events before the starting point but keeps one exactly on it. Starting a 2 s
  // animation at 0.5 skips an event at 0.8 s, and one at 1 s fires in the next Update.
  nextEvent_ = std::ranges::lower_bound(found->events, seconds_, {}, &Animation::Event::seconds) -
               found->events.begin();
  Pose();
}

void Animator::OnEnable() {
  if (!playOnEnable.empty()) Play(playOnEnable);
}

void Animator::Update() {
  const Animation* const animation = playing_;
  if (!animation) return;
  seconds_ += Time::Delta() * speed;
  Pose();
  // An event may stop this animation or start another.
  while (playing_ == animation && nextEvent_ < animation->events.size() &&
         animation->events[nextEvent_].seconds <= seconds_) {
    // The index moves on before the action runs, so that an action which calls Play keeps the
    // index that Play has set.
    animation->events[nextEvent_++].action();
  }
  if (playing_ != animation || seconds_ < animation->length) return;
  // A loop without length must stop here, as fmod by zero gives nan.
  if (!animation->loop || animation->length <= 0) return Stop();
  // Carries the overshoot into the next round: 2.1 s into a 2 s loop goes on from 0.1 s.
  seconds_ = std::fmod(seconds_, animation->length);
  nextEvent_ = 0;
}

void Animator::Pose() const {
  const Animation& animation = *playing_;
  // Held at the length, so a step that overshoots still ends on the final pose.
  for (const auto& track : animation.tracks) track(std::min(seconds_, animation.length));
}

Task Tween(float seconds, Easing easing, std::function<void(float)> apply) {
  // Without a positive duration the loop is skipped, which also avoids dividing by zero. The time
  // is added after the wait, so it is that of the new step.
  for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
    apply(easing(elapsed / seconds));
    co_await NextFrame();
  }
  // The loop stops short of the end, so this call is what delivers the final value.
  apply(easing(1));
}

}  // namespace engine
