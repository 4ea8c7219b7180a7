#include "engine/window/gl_replay.h"

#include <GLES3/gl3.h>

#include <optional>

namespace engine {

void Replay(const DrawList& list, std::span<const DrawCommand> commands, GlCalls& gl,
            TextureCache& textures, const GlPrograms& programs) {
  // Unknown, so that the first command sets each.
  size_t batch = SIZE_MAX;
  std::optional<std::pair<glm::ivec2, glm::ivec2>> scissor;
  int program = -1, blending = -1;
  for (const DrawCommand& command : commands) {
    if (std::exchange(batch, command.batch) != command.batch) {
      textures.Bind(list.batches[command.batch].texture);
    }
    const std::pair cut(command.scissorLow, command.scissorHigh);
    if (std::exchange(scissor, cut) != cut) {
      gl([low = cut.first, high = cut.second] {
        glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
      });
    }
    const bool useProgram = std::exchange(program, command.flat) != command.flat;
    const bool setBlending = std::exchange(blending, command.blend) != command.blend;
    gl([&programs, command, useProgram, setBlending] {
      if (useProgram) programs.Use(command.flat);
      // Blending an opaque pixel gives the pixel, so only the reading of what is below is
      // saved. The rasteriser also drops what lies under an opaque triangle that covers a
      // whole tile.
      if (setBlending) command.blend ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.endIndex - command.firstIndex),
                     GL_UNSIGNED_INT, BufferOffset(command.firstIndex * sizeof(uint32_t)));
    });
  }
}

}  // namespace engine
