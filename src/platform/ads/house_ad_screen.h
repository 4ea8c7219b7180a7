#pragma once

#include <functional>

#include "engine/engine.h"
#include "kit/kit.h"

namespace platform {

/// Shows the game's own clip over everything, and takes all input until it ends.
class HouseAdScreen final : public engine::Component {
 public:
  static constexpr float kSeconds = 5;

  /// `onEnd` is called once, and is told whether the clip ran to its end.
  void Open(bool rewarded, std::function<void(bool watched)> onEnd);
  void SetPaused(bool paused) { paused_ = paused; }
  void Dismiss() { End(false); }

  engine::Handle<engine::VideoPlayer> video;
  engine::Handle<engine::Image> picture, ring;
  engine::Handle<engine::Text> secondsLeft;
  /// The controls of each kind of ad.
  engine::Handle<engine::Object> rewardedPart, interstitialPart;

 private:
  void Update() override;
  void ShowTime();
  void End(bool watched);

  std::function<void(bool)> onEnd_;
  float elapsed_ = 0;
  bool paused_ = false;
};

}  // namespace platform
