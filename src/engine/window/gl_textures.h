#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/math.h"

namespace engine {

/// The card's textures, by the numbers that frame plans give them. Lives as long as the context.
class GlTextures {
 public:
  /// Makes texture `number`, bound, with room for `size` pixels. Needs a current context.
  void Create(uint32_t number, glm::ivec2 size);
  void Destroy(uint32_t number);
  unsigned Name(uint32_t number) const { return names_[number]; }

 private:
  std::vector<unsigned> names_;
};

}  // namespace engine
