/*
 * Tells software drawing by how the renderer name of the current context begins.
 */
#include "engine/window/gl_driver.h"

#include <GLES3/gl3.h>

#include <string_view>

namespace engine {

bool DrawsInSoftware() {
  const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

}  // namespace engine
