#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/signal.h"
#include "engine/input/input.h"

namespace engine {

class Clock;
class FrameClock;
struct DrawList;
class Object;
class Text;

/// Runs the world: turns the passing of time and the player's input into steps.
class Loop {
 public:
  /// After the last step of each frame.
  static inline Signal<> afterFrame;

  /// Asks whoever runs the loop to end the program after this frame.
  static void Quit(int exitStatus = 0);
  static std::optional<int> QuitRequested();
  /// The most frames a second to run when the display does not pace them.
  static void SetTargetFrameRate(int framesPerSecond);
  static int TargetFrameRate();

  /// Runs one step with no input. For tests that need no clock.
  static void Step(double seconds);
  /// Paints the world and the UI. `scale` is window pixels to a screen pixel.
  static void Draw(DrawList& list, float scale);
  /// Puts the pictures and glyphs of `root` and all under it, hidden or not, in the atlas at the
  /// scale of the last frame, so that the first frame to show them has nothing to decode. Does
  /// nothing before a first frame.
  static void Prepare(const Object& root);
  /// Puts the glyphs of `characters` in the atlas as `label` draws them at its full size, for the
  /// texts that it is yet to show.
  static void PrepareGlyphs(const Text& label, std::string_view characters);
  /// Delivers focus loss and the quit hooks, and destroys every object.
  static void Shutdown();

  explicit Loop(const Clock& clock);
  ~Loop();

  /// Safe on any thread.
  void Post(InputEvent event);
  /// Runs the steps that bring the world up to the clock.
  void Frame();

 private:
  std::unique_ptr<FrameClock> clock_;
  std::mutex mutex_;
  std::vector<InputEvent> posted_;
  std::vector<InputEvent> taken_;
};

}  // namespace engine
