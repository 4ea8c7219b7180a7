#pragma once

#include <string>

#include "engine/base/math.h"

namespace engine {

/// The screen that everything is laid out for, in pixels. The window letterboxes it.
inline constexpr Vec2 kScreenSize{1080, 1920};
inline constexpr float kPixelsPerUnit = 192;

/// Something that the player did.
struct InputEvent {
  enum class Kind {
    Press,
    Move,
    Release,
    Wheel,
    SpaceDown,
    SpaceUp,
    Back,
    Text,
    Backspace,
    Enter,
    FocusGained,
    FocusLost
  };

  Kind kind;
  /// When it happened, on the clock that the loop was given.
  double stamp = 0;
  /// Screen pixels from the centre, y up. Divided by `kPixelsPerUnit` it is a UI world position.
  Vec2 position;
  /// Notches; positive is away from the player.
  float wheel = 0;
  std::string text;
};

/// The state of the one finger and of the back key in this step. No step holds two presses.
class Input {
 public:
  static bool TouchBegan() { return touchBegan_; }
  static bool TouchEnded() { return touchEnded_; }
  static bool Touching() { return touching_; }
  static Vec2 TouchPosition() { return position_; }
  static bool BackPressed() { return back_; }
  static bool Focused() { return focused_; }

  /// For the loop alone.
  static void BeginStep();
  static void Apply(const InputEvent& event);

 private:
  static inline bool touchBegan_, touchEnded_, touching_, back_;
  static inline bool focused_ = true;
  static inline Vec2 position_;
};

}  // namespace engine
