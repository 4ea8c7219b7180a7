#pragma once

#include <span>

#include "engine/render/draw_commands.h"
#include "engine/window/gl_calls.h"
#include "engine/window/gl_programs.h"
#include "engine/window/texture_cache.h"

namespace engine {

/// Tells GL to make the planned draw commands of `list` into the bound target: it binds each
/// batch's texture and sets the scissor, the program and the blending only where they differ from
/// the command before. `programs` is read when the calls are made.
void Replay(const DrawList& list, std::span<const DrawCommand> commands, GlCalls& gl,
            TextureCache& textures, const GlPrograms& programs);

}  // namespace engine
