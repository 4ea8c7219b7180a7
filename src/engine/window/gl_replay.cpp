#include "engine/window/gl_replay.h"

#include <GLES3/gl3.h>

#include <optional>
#include <utility>

namespace engine {
namespace {

void Clear(Color color) {
  glClearColor(color.r, color.g, color.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

/// The replay of one plan's steps, with the GL state that they left set, so that each sets only
/// what differs from the step before. Each pass binds its target, sets both programs' size and
/// flip, and forgets the rest, so that no state a pass left is trusted in the next.
class GlReplay::Steps {
 public:
  Steps(GlReplay& replay, const FramePlan& plan) : replay_(replay), plan_(plan) {
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &window_);
    read_ = window_;
  }
  ~Steps() { glBindFramebuffer(GL_FRAMEBUFFER, window_); }
  Steps(const Steps&) = delete;

  void operator()(const RenderPass& pass) {
    if (pass.target == DrawTarget::Window) {
      glBindFramebuffer(GL_FRAMEBUFFER, window_);
    } else {
      Target(pass.target).Fit(pass.targetSize);
      glBindFramebuffer(GL_FRAMEBUFFER, Target(pass.target).Framebuffer());
    }
    read_ = Framebuffer(pass.target);
    for (const auto& [program, sizeUniform, uprightUniform] : replay_.programs_.programs) {
      glUseProgram(program);
      glUniform2f(sizeUniform, static_cast<float>(pass.size.x), static_cast<float>(pass.size.y));
      glUniform1f(uprightUniform, pass.flipped ? -1.f : 1.f);
    }
    flat_.reset();
    blend_.reset();
    scissor_.reset();
    glViewport(pass.corner.x, pass.corner.y, pass.size.x, pass.size.y);
    if (pass.load == LoadAction::Clear) {
      ScissorTest(false);
      Clear(pass.clearColor);
    }
  }

  void operator()(const TextureCreate& create) {
    replay_.textures_.Create(create.texture, create.size);
  }

  void operator()(const TextureUpdate& update) {
    glBindTexture(GL_TEXTURE_2D, replay_.textures_.Name(update.texture));
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, update.top, update.width, update.bottom - update.top,
                    GL_RGBA, GL_UNSIGNED_BYTE, plan_.pixels.data() + update.firstPixel);
  }

  void operator()(const TextureDestroy& destroy) { replay_.textures_.Destroy(destroy.texture); }

  void operator()(const TextureBind& bind) {
    glBindTexture(GL_TEXTURE_2D, replay_.textures_.Name(bind.texture));
  }

  void operator()(const SendVertices&) {
    glBufferData(GL_ARRAY_BUFFER, std::ssize(plan_.vertices) * GLsizeiptr{sizeof(Vertex)},
                 plan_.vertices.data(), GL_STREAM_DRAW);
  }

  void operator()(const SendIndices& send) {
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>((send.end - send.first) * sizeof(uint32_t)),
                 plan_.indices.data() + send.first, GL_STREAM_DRAW);
  }

  void operator()(const ClearArea& area) {
    Scissor(area.low, area.high);
    Clear(area.color);
  }

  void operator()(const Blit& blit) {
    // A blit keeps to the scissor, and these copy whole areas.
    ScissorTest(false);
    // Left bound to read from: the replay takes it that only draws follow a blit in its pass, and
    // they read from no framebuffer.
    if (const GLuint from = Framebuffer(blit.from); std::exchange(read_, from) != from) {
      glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    }
    glBlitFramebuffer(blit.fromLow.x, blit.fromLow.y, blit.fromHigh.x, blit.fromHigh.y,
                      blit.toLow.x, blit.toLow.y, blit.toHigh.x, blit.toHigh.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
  }

  void operator()(const DrawCommand& command) {
    Scissor(command.scissorLow, command.scissorHigh);
    if (std::exchange(flat_, command.flat) != command.flat) {
      glUseProgram(replay_.programs_.ForFlat(command.flat).name);
    }
    // Blending an opaque pixel gives the pixel, so only the reading of what is below is saved. The
    // rasteriser also drops what lies under an opaque triangle that covers a whole tile.
    if (std::exchange(blend_, command.blend) != command.blend) {
      command.blend ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
    }
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.endIndex - command.firstIndex),
                   GL_UNSIGNED_INT, BufferOffset(command.firstIndex * sizeof(uint32_t)));
  }

 private:
  GlRenderTarget& Target(DrawTarget target) {
    return target == DrawTarget::Base ? replay_.base_ : replay_.retained_;
  }
  GLuint Framebuffer(DrawTarget target) {
    return target == DrawTarget::Window ? window_ : Target(target).Framebuffer();
  }
  void ScissorTest(bool on) {
    if (std::exchange(scissorTest_, on) != on)
      on ? glEnable(GL_SCISSOR_TEST) : glDisable(GL_SCISSOR_TEST);
  }
  void Scissor(glm::ivec2 low, glm::ivec2 high) {
    ScissorTest(true);
    const std::pair cut(low, high);
    if (std::exchange(scissor_, cut) != cut)
      glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
  }

  GlReplay& replay_;
  const FramePlan& plan_;
  /// The framebuffer bound when the replay began, and the one bound to read from.
  GLint window_ = 0;
  GLuint read_ = 0;
  /// Unknown, so that the first step that needs each sets it.
  std::optional<bool> scissorTest_, flat_, blend_;
  std::optional<std::pair<glm::ivec2, glm::ivec2>> scissor_;
};

void GlReplay::Replay(const FramePlan& plan) {
  if (!made_) {
    programs_ = GlPrograms::Make();
    vertexInput_ = GlVertexInput::Make();
    made_ = true;
  }
  // Colour is premultiplied.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  Steps steps(*this, plan);
  for (const FrameStep& step : plan.steps) std::visit(steps, step);
}

}  // namespace engine
