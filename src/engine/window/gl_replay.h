#pragma once

#include "engine/render/frame_plan.h"
#include "engine/window/gl_programs.h"
#include "engine/window/gl_render_target.h"
#include "engine/window/gl_textures.h"
#include "engine/window/gl_vertex_input.h"

namespace engine {

/// The GL side of every frame: makes the GL calls that a frame plan asks for, step by step, and
/// holds the GL objects that plans name (the textures, the retained frame and the base, the
/// programs and the vertex input), made at the first replay. It is the only code that tells GL to
/// draw a frame, and runs on whichever thread holds the context.
class GlReplay {
 public:
  /// Makes the calls of `plan` into the framebuffer bound now, which is its window.
  void Replay(const FramePlan& plan);

 private:
  class Steps;

  bool made_ = false;
  GlPrograms programs_;
  GlVertexInput vertexInput_;
  GlTextures textures_;
  GlRenderTarget retained_, base_;
};

}  // namespace engine
