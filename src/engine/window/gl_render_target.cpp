/*
 * Makes the GL names once and afterwards only replaces the storage, so the framebuffer's name
 * survives a change of size.
 */
#include "engine/window/gl_render_target.h"

#include <GLES3/gl3.h>

#include "engine/window/framebuffer.h"

namespace engine {

void GlRenderTarget::Fit(glm::ivec2 size) {
  if (size == size_) return;
  if (!framebuffer_) {
    glGenFramebuffers(1, &framebuffer_);
    glGenTextures(1, &storage_);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  StoreColour(storage_, size);
  size_ = size;
}

}  // namespace engine
