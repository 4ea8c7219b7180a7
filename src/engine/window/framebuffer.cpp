#include "engine/window/framebuffer.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace engine {

Framebuffer::Framebuffer(glm::ivec2 size) : size_(size) {
  glGenFramebuffers(1, &framebuffer_);
  glGenRenderbuffers(1, &storage_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glBindRenderbuffer(GL_RENDERBUFFER, storage_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, storage_);
}

Framebuffer::~Framebuffer() {
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteRenderbuffers(1, &storage_);
}

void Framebuffer::Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_); }

Bitmap Framebuffer::Read() const {
  Bind();
  Bitmap bitmap(size_.x, size_.y);
  glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  for (int y = 0; y < size_.y / 2; ++y) {
    std::swap_ranges(bitmap.Row(y), bitmap.Row(y + 1), bitmap.Row(size_.y - 1 - y));
  }
  return bitmap;
}

}  // namespace engine
