#pragma once

#include "game/prelude.h"

namespace game {

/// Counts down the queued vibrations, at the end of every frame.
class VibrationBehaviour final : public Component {
 public:
  /// The frames left of each.
  std::vector<int> countList;

 private:
  void OnStart() override;
  Task CountDown();
};

/// Shakes the device, when the player allows it.
class Vibration {
 public:
  static void Init();

  static void Vibrate(int64_t milliseconds = 400);
  /// `pattern` is milliseconds off, on, off and so on. It starts again at the index `repeat`,
  /// unless that is -1.
  static void Vibrate(std::vector<int64_t> pattern, int repeat);
  /// A queued vibration lasts 30 ms, whatever was asked.
  static void VibrateDelay(int64_t milliseconds, int delayFrame);
  static void Cancel();

  static inline std::function<bool()> enabled;

 private:
  /// Ends a running pattern. False while vibration is switched off.
  static bool TakeOver();

  static inline Handle<VibrationBehaviour> vb;
  static inline TaskHandle pattern_;
};

}  // namespace game
