#pragma once

#include "engine/base/math.h"

namespace engine {

/// A framebuffer of the game screen's size with colour storage of its own, which the retained frame
/// or the base is drawn into. Lives as long as the context.
class GlRenderTarget {
 public:
  /// Makes the framebuffer, or sizes its storage anew, when it is not of `size`, and leaves it
  /// bound then; when it is of `size` already, binds nothing. Needs a current context.
  void Fit(glm::ivec2 size);
  unsigned Framebuffer() const { return framebuffer_; }

 private:
  unsigned framebuffer_ = 0, storage_ = 0;
  glm::ivec2 size_{0};
};

}  // namespace engine
