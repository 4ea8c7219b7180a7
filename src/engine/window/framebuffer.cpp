#include "engine/window/framebuffer.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/window/gl_driver.h"

namespace engine {
namespace {

/// Blue, green, red and alpha, which GLES has from an extension that software GL has.
constexpr GLenum kBgra = 0x80E1;

}  // namespace

void StoreColour(unsigned texture, glm::ivec2 size) {
  glBindTexture(GL_TEXTURE_2D, texture);
  // A window's pixels are blue, green, red and alpha in that order, on X and elsewhere.
  static const bool windowOrder = DrawsInSoftware();
  if (windowOrder) {
    while (glGetError() != GL_NO_ERROR) {
    }
    glTexImage2D(GL_TEXTURE_2D, 0, kBgra, size.x, size.y, 0, kBgra, GL_UNSIGNED_BYTE, nullptr);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    if (glGetError() == GL_NO_ERROR &&
        glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
      return;
    }
  }
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
}

Framebuffer::Framebuffer(glm::ivec2 size) : size_(size) {
  glGenFramebuffers(1, &framebuffer_);
  glGenTextures(1, &storage_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  StoreColour(storage_, size);
}

Framebuffer::~Framebuffer() {
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteTextures(1, &storage_);
}

void Framebuffer::Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_); }

Bitmap ReadPixels(glm::ivec2 size) {
  Bitmap bitmap(size.x, size.y);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  for (int y = 0; y < size.y / 2; ++y) {
    std::swap_ranges(bitmap.Row(y), bitmap.Row(y + 1), bitmap.Row(size.y - 1 - y));
  }
  return bitmap;
}

Bitmap Framebuffer::Read() const {
  Bind();
  return ReadPixels(size_);
}

}  // namespace engine
