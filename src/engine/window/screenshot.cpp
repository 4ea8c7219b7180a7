/*
 * Draws the loop's current picture into a framebuffer and reads it back as a bitmap, through one
 * hidden window that later calls reuse.
 */
#include "engine/window/screenshot.h"

#include "engine/loop/loop.h"
#include "engine/window/framebuffer.h"
#include "engine/window/gl_backend.h"
#include "engine/window/gl_window.h"

namespace engine {
namespace {

Result<GlWindow> OpenOffscreen() {
  // Set before SDL starts, which would otherwise turn SIGINT and SIGTERM into quit events.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_VideoInit("offscreen") != 0) return Failure{SDL_GetError()};
  return GlWindow::Open("", 16, 16, SDL_WINDOW_HIDDEN);
}

Bitmap RenderToBitmap(GlBackend& backend, const DrawList& list, glm::ivec2 size) {
  const Framebuffer target(size);
  backend.Render(list, {0, 0}, size, size);
  return target.Read();
}

}  // namespace

Result<Bitmap> TakeScreenshot(float scale) {
  // Tried once: a failure is kept too, and later calls return the same reason.
  [[clang::no_destroy]] static const Result<GlWindow> window = OpenOffscreen();
  if (!window) return Failure{window.Reason()};
  static GlBackend backend;
  DrawList list;
  Loop::Draw(list, scale);
  return RenderToBitmap(backend, list, glm::round(kScreenSize * scale));
}

}  // namespace engine
