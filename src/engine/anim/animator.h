#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/curve.h"
#include "engine/scene/object.h"

namespace engine {

/// Curves that drive values over some seconds, and events on the way.
struct Animation {
  struct Event {
    float seconds;
    std::function<void()> action;
  };

  /// `curve` is read at the seconds played.
  Animation& Drive(Curve curve, std::function<void(float)> apply);
  Animation& Scale(Object& target, Curve curve);
  Animation& Angle(Object& target, Curve curve);
  /// Events fire in order, however large a step is.
  Animation& At(float seconds, std::function<void()> action);
  Animation& Loop();

  std::string name;
  float length = 0;
  bool loop = false;
  std::vector<std::function<void(float)>> tracks;
  std::vector<Event> events;
};

/// Plays one of its named animations at a time, while it is running.
class Animator final : public Component {
 public:
  float speed = 1;
  /// The animation that starts whenever this is enabled, if any.
  std::string playOnEnable;

  Animation& Define(std::string name, float seconds);
  /// Applies the first pose at once. `from` is a fraction of the length.
  void Play(std::string_view name, float from = 0);
  void Stop() { playing_ = nullptr; }
  bool IsPlaying() const { return playing_ != nullptr; }

 private:
  void OnEnable() override;
  void Update() override;
  void Pose() const;

  std::deque<Animation> animations_;
  const Animation* playing_ = nullptr;
  float seconds_ = 0;
  size_t nextEvent_ = 0;
};

/// A task that hands `apply` the eased time from 0 to 1, once a step.
Task Tween(float seconds, Easing easing, std::function<void(float)> apply);

}  // namespace engine
