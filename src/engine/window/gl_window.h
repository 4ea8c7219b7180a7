#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/base/owned.h"
#include "engine/base/result.h"

namespace engine {

/// An SDL window with a current GLES 3 context.
struct GlWindow {
  /// SDL's video must be up. `flags` are SDL's window flags.
  static Result<GlWindow> Open(const std::string& title, int width, int height, Uint32 flags);

  Owned<SDL_Window, SDL_DestroyWindow> window;
  Owned<void, SDL_GL_DeleteContext> context;
};

}  // namespace engine
