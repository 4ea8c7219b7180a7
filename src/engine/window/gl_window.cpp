/*
 * Opens a window together with its GL context, or gives a failure that carries SDL's own reason.
 */
#include "engine/window/gl_window.h"

#include <fmt/format.h>

namespace engine {

Result<GlWindow> GlWindow::Open(const std::string& title, int width, int height, Uint32 flags) {
  // SDL reads these attributes when it creates the window and the context, so they are set before
  // both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }

  GlWindow opened;
  opened.window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED,
                                       SDL_WINDOWPOS_CENTERED, width, height,
                                       flags | SDL_WINDOW_OPENGL));
  // A new context is current on the calling thread at once. Without a window this is skipped, and
  // the one test below catches either failure.
  if (opened.window) opened.context.reset(SDL_GL_CreateContext(opened.window.get()));
  if (opened.context) return opened;
  return Failure{fmt::format(
      "OpenGL ES 3 is not available ({}). Install your graphics driver, or the packages "
      "libgles2 and libgl1-mesa-dri.",
      SDL_GetError())};
}

}  // namespace engine
