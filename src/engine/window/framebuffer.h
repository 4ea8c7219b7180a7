#pragma once

#include "engine/base/math.h"
#include "engine/render/bitmap.h"

namespace engine {

/// Gives `texture` colour storage of `size`, which the bound framebuffer then draws into. With
/// software GL its pixels are laid out as a window's are, where the driver can draw into that, so
/// that a frame shown from it is copied row by row and not drawn again.
void StoreColour(unsigned texture, glm::ivec2 size);

/// What the bound framebuffer holds in the `size` pixels at its corner, the top row first.
Bitmap ReadPixels(glm::ivec2 size);

/// Colour storage of its own to draw into, off the screen. Needs a current GL context.
class Framebuffer {
 public:
  /// Made and bound.
  explicit Framebuffer(glm::ivec2 size);
  ~Framebuffer();
  Framebuffer(const Framebuffer&) = delete;
  Framebuffer& operator=(const Framebuffer&) = delete;

  void Bind() const;
  /// What it holds, the top row first.
  Bitmap Read() const;

 private:
  glm::ivec2 size_;
  unsigned framebuffer_ = 0, storage_ = 0;
};

}  // namespace engine
