#include "engine/window/screenshot.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/loop/loop.h"
#include "engine/window/gl_renderer.h"
#include "engine/window/gl_window.h"

namespace engine {
namespace {

Result<GlWindow> OpenOffscreen() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_VideoInit("offscreen") != 0) return Failure{SDL_GetError()};
  return GlWindow::Open("", 16, 16, SDL_WINDOW_HIDDEN);
}

Bitmap RenderToBitmap(GlRenderer& renderer, const DrawList& list, glm::ivec2 size) {
  GLuint framebuffer = 0, storage = 0;
  glGenFramebuffers(1, &framebuffer);
  glGenRenderbuffers(1, &storage);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glBindRenderbuffer(GL_RENDERBUFFER, storage);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, storage);
  renderer.Render(list, {0, 0}, size);

  Bitmap bitmap(size.x, size.y);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  glDeleteFramebuffers(1, &framebuffer);
  glDeleteRenderbuffers(1, &storage);
  for (int y = 0; y < size.y / 2; ++y) {
    std::swap_ranges(bitmap.Row(y), bitmap.Row(y + 1), bitmap.Row(size.y - 1 - y));
  }
  return bitmap;
}

}  // namespace

Result<Bitmap> TakeScreenshot(float scale) {
  [[clang::no_destroy]] static const Result<GlWindow> window = OpenOffscreen();
  if (!window) return Failure{window.Reason()};
  static GlRenderer renderer;
  DrawList list;
  Loop::Draw(list, scale);
  return RenderToBitmap(renderer, list, glm::round(kScreenSize * scale));
}

}  // namespace engine
