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
/// reads no texture. Each takes the size of the frame in pixels, and whether it is drawn upright
/// or turned upside down (a vertical flip) for a target whose rows are stored top first. Lives as
/// long as the context.
struct GlPrograms {
  struct Program {
    unsigned name;
    int sizeUniform, uprightUniform;
  };

  /// Links them. Needs a current context.
  static GlPrograms Make();

  const Program& ForFlat(bool flat) const { return programs[flat ? 1 : 0]; }

  /// The general one, then the one for plain colour.
  std::array<Program, 2> programs{};
};

}  // namespace engine
