#pragma once

#include <SDL.h>

#include "engine/base/files.h"
#include "engine/window/window_place.h"

namespace engine {

/// F11 and Alt+Enter, which switch full screen on and off and are never the game's keys.
bool IsFullScreenSwitch(const SDL_Keysym& key);

/// The window's place on the desktop and its full screen, which the player switches and which the
/// next run opens with. Lives on the thread that pumps SDL's events.
class RememberedWindow {
 public:
  /// Puts the hidden window where `file` says that it was left, fitted to today's displays, and
  /// shows it. Nothing is remembered when `file` is empty; a file that cannot be read is passed
  /// over.
  RememberedWindow(SDL_Window* window, Path file);

  /// Follows the player's moves and sizes of the window, and switches full screen.
  void Follow(const SDL_Event& event);
  /// Writes where the window is for the next run.
  void Save();

 private:
  void SwitchFullScreen();
  bool Windowed() const;
  void Remember();

  SDL_Window* window_;
  Path file_;
  /// Remembered while full screen too, to come back to.
  WindowPlace place_;
};

}  // namespace engine
