#pragma once

namespace engine {

/// The time of the step being run. The sum of `Delta()` stays with the sound that is heard.
class Time {
 public:
  /// Seconds since the start, at the end of this step.
  static float Now() { return static_cast<float>(now_); }
  /// The same, still exact after hours.
  static double Exact() { return now_; }
  /// The length of this step: above 0, and at most 20 ms.
  static float Delta() { return delta_; }
  /// How many steps have begun.
  static int FrameCount() { return frameCount_; }

  /// For the loop alone.
  static void BeginStep(double end) {
    delta_ = static_cast<float>(end - now_);
    now_ = end;
    ++frameCount_;
  }

 private:
  static inline double now_ = 0;
  static inline float delta_ = 0;
  static inline int frameCount_ = 0;
};

}  // namespace engine
