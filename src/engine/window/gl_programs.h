#pragma once

#include <array>
#include <cstddef>

#include "engine/base/math.h"

namespace engine {

/// GL takes offsets into a bound buffer as pointers.
inline const void* BufferOffset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

/// Compiles the two shaders and links them, saying in the log when the driver refuses them.
/// Needs a current context.
unsigned LinkProgram(const char* vertexShader, const char* fragmentShader);

/// The two programs that draw every list, the general one and the one for plain colour, which
/// reads no texture, over one vertex array laid out as `Vertex`.
struct GlPrograms {
  struct Program {
    unsigned name;
    int sizeUniform, uprightUniform;
  };

  /// Links them, sets up the vertex array and its buffers, bound from then on, and the blending
  /// of premultiplied colour. Needs a current context.
  static GlPrograms Make();

  /// Sets both up to draw a frame of `size` pixels, turned upside down (a vertical flip) for a
  /// target whose rows are stored top first.
  void Place(glm::ivec2 size, bool flipped) const;
  void Use(bool flat) const;

  /// The general one, then the one for plain colour.
  std::array<Program, 2> programs{};
};

}  // namespace engine
