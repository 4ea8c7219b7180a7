#pragma once

#include <functional>
#include <string>

#include "engine/base/files.h"
#include "engine/base/result.h"

namespace engine {

struct WindowOptions {
  std::string title;
  /// The packaged sprite that is the window's icon.
  std::string icon;
  /// Runs on the game's thread, before the first frame.
  std::function<void()> start;
  /// The file that keeps the window's place and full screen between runs; none when empty.
  Path placeFile;
};

/// Opens a portrait window and the sound card, and runs the loop until the player or the game
/// ends it. The calling thread only pumps and stamps input; the game runs on a second one. Gives
/// the exit status, or one line that says what to do.
Result<int> RunInWindow(const WindowOptions& options);

}  // namespace engine
