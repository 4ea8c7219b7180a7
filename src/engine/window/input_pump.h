#pragma once

#include <SDL.h>

#include <functional>
#include <optional>

#include "engine/input/input.h"

namespace engine {

/// What an SDL event means to the game, if anything. The stamp is left to the caller.
std::optional<InputEvent> Translate(const SDL_Event& event, SDL_Window* window);

/// SDL's video calls belong to the thread that pumps. These carry a call over to it.
class PumpThread {
 public:
  /// False when there is no window.
  static bool Post(std::function<void()> action);
  /// Runs the action that the event carries; false for any other event.
  static bool Run(const SDL_Event& event);
};

}  // namespace engine
