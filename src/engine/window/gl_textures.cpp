/*
 * Keeps the GL names of textures in a table indexed by plan number, zero where none has been made.
 */
#include "engine/window/gl_textures.h"

#include <GLES3/gl3.h>

namespace engine {

void GlTextures::Create(uint32_t number, glm::ivec2 size) {
  if (number >= names_.size()) names_.resize(number + 1);
  glGenTextures(1, &names_[number]);
  glBindTexture(GL_TEXTURE_2D, names_[number]);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void GlTextures::Destroy(uint32_t number) {
  glDeleteTextures(1, &names_[number]);
  // GL ignores the name zero, so destroying the same number again does nothing.
  names_[number] = 0;
}

}  // namespace engine
