#include "engine/window/gl_renderer.h"

#include <GLES3/gl3.h>

#include <cassert>

#include "engine/window/framebuffer.h"
#include "engine/window/gl_replay.h"

namespace engine {
namespace {

void Clear(Color color) {
  glClearColor(color.r, color.g, color.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

/// Whether any of the `target` pixels lie outside the screen, which is `size` at `corner`, however
/// few: a window a pixel wider than the screen letterboxes it too.
bool Letterboxed(glm::ivec2 corner, glm::ivec2 size, glm::ivec2 target) {
  return corner != glm::ivec2(0) || size != target;
}

}  // namespace

bool GlRenderer::DrawsInSoftware() {
  const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

GlRenderer::GlRenderer() : GlRenderer(Setup{}) {}

GlRenderer::GlRenderer(Setup setup) : gl_(setup.deferCalls), topFirstWindow_(setup.topFirstWindow) {
  gl_([this] { programs_ = GlPrograms::Make(); });
}

void GlRenderer::Render(const DrawList& list, glm::ivec2 corner, glm::ivec2 size,
                        glm::ivec2 target) {
  const size_t frame = frames_++;
  sending_ = &sent_[frame % sent_.size()];
  // These buffers are about to be written over, so the calls of the frame that they last held,
  // the frame before the one before, must all have been made.
  assert(frame < sent_.size() || sending_->made.load(std::memory_order_acquire) == frame - 1);
  DrawFrame(list, Begin(list), corner, size, target);
  // The frame's last call: once it is made, they all are.
  gl_([&made = sending_->made, frame] { made.store(frame + 1, std::memory_order_release); });
}

bool GlRenderer::Begin(const DrawList& list) {
  textures_.ForgetFreed();
  for (const auto& texture : list.readied) textures_.Ready(texture);
  // Before anything is drawn, so that the frame knows whether a picture that it shows has changed.
  bool sentPixels = false;
  for (const auto& batch : list.batches) {
    if (!batch.clip.Empty()) sentPixels |= textures_.Bind(batch.texture);
  }
  sending_->vertices.assign(list.vertices.begin(), list.vertices.end());
  gl_([this, &vertices = sending_->vertices] {
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target_);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices) * GLsizeiptr{sizeof(Vertex)},
                 vertices.data(), GL_STREAM_DRAW);
  });
  return sentPixels;
}

void GlRenderer::DrawFrame(const DrawList& list, bool sentPixels, glm::ivec2 corner,
                           glm::ivec2 size, glm::ivec2 target) {
  CutIntoRuns(list);
  const auto changed =
      sentPixels ? std::nullopt : ChangedTiles(drawn_, list, size, scratch_.runs.covers);
  // The base holds the first batches only while they stay as they were.
  const size_t stayed = sentPixels ? 0 : BatchesAsBefore(drawn_, list);
  if (stayed < baseBatches_) baseBatches_ = 0;
  stillFrames_ = stayed > 0 ? stillFrames_ + 1 : 0;
  drawn_.Keep(list);
  // A frame that can be compared is kept however much of it changed: showing it copies rows, and
  // the base spares a stage's still layers. The snake stage's frames, nearly all of whose screen
  // changes, cost 1.64 floor frames drawn whole at 540×960 on one rasteriser thread, and kept,
  // 0.69; no screen cost more kept, there or at 954×1696 on four (bench/draw-cost.sh).
  if (!changed) {
    canvasHolds_ = false;
    Place(size, false);
    gl_([this] { glBindFramebuffer(GL_FRAMEBUFFER, target_); });
    DrawWhole(list, {.target = DrawTarget::Bound, .corner = corner}, size, target);
    return;
  }
  Place(size, true);
  const bool kept = canvasHolds_ && canvas_.size == size;
  // The base was drawn at the size before.
  if (Use(canvas_, size)) baseBatches_ = 0;
  if (kept) {
    if (baseBatches_ == 0 && stillFrames_ >= kSettledFrames) DrawBase(list, stayed, size);
    DrawChanged(list, *changed, size);
  } else {
    DrawWhole(list, InCanvas(DrawTarget::Kept), size, size);
  }
  canvasHolds_ = true;
  ShowKept(corner, size, target);
}

void GlRenderer::DrawWhole(const DrawList& list, const Placement& into, glm::ivec2 size,
                           glm::ivec2 target, size_t batches) {
  const glm::ivec2 corner = into.corner;
  const bool letterboxed = Letterboxed(corner, size, target);
  gl_([corner, size, letterboxed, background = list.background] {
    glDisable(GL_SCISSOR_TEST);
    Clear(letterboxed ? kBlack : background);
    glEnable(GL_SCISSOR_TEST);
    glScissor(corner.x, corner.y, size.x, size.y);
    if (letterboxed) Clear(background);
    glViewport(corner.x, corner.y, size.x, size.y);
  });
  SendIndices(list.indices, sending_->indices);
  PlanDraws(list, scratch_.runs, into, scratch_.commands, scratch_.plan, batches);
  Replay(list, scratch_.commands, gl_, textures_, programs_);
}

void GlRenderer::DrawBase(const DrawList& list, size_t batches, glm::ivec2 size) {
  Use(base_, size);
  // Alone, so that nothing that later batches paint over is left out of it.
  CutIntoRuns(list, batches);
  DrawWhole(list, InCanvas(DrawTarget::Base), size, size, batches);
  baseBatches_ = batches;
  gl_([this] { glBindFramebuffer(GL_FRAMEBUFFER, canvas_.framebuffer); });
}

void GlRenderer::DrawChanged(const DrawList& list, const std::vector<Rect>& changed,
                             glm::ivec2 size) {
  const Placement into = InCanvas(DrawTarget::Kept);
  std::vector<std::pair<glm::ivec2, glm::ivec2>> areas;
  for (const Rect& area : changed) areas.push_back(into.InTarget(area.min, area.max));
  gl_([this, areas, size, copied = baseBatches_ > 0, background = list.background] {
    glViewport(0, 0, size.x, size.y);
    if (copied) {
      // The first batches as they stay, copied: the rasteriser copies rows of the same format.
      glDisable(GL_SCISSOR_TEST);
      glBindFramebuffer(GL_READ_FRAMEBUFFER, base_.framebuffer);
      for (const auto& [low, high] : areas) {
        glBlitFramebuffer(low.x, low.y, high.x, high.y, low.x, low.y, high.x, high.y,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
      }
      glBindFramebuffer(GL_READ_FRAMEBUFFER, canvas_.framebuffer);
    }
    glEnable(GL_SCISSOR_TEST);
    // Else every batch is drawn there again, over the background.
    if (!copied) {
      for (const auto& [low, high] : areas) {
        glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
        Clear(background);
      }
    }
  });
  DrawList& partial = scratch_.partial;
  ListOverChanged(list, changed, size, baseBatches_, partial, scratch_.changed);
  SendIndices(partial.indices, sending_->partIndices);
  CutIntoRuns(partial);
  PlanDraws(partial, scratch_.runs, into, scratch_.commands, scratch_.plan);
  Replay(partial, scratch_.commands, gl_, textures_, programs_);
}

void GlRenderer::CutIntoRuns(const DrawList& list, size_t batches) {
  const auto opaque = [this](const Texture& texture) { return textures_.KnownOpaque(texture); };
  engine::CutIntoRuns(list, opaque, scratch_.runs, batches);
}

void GlRenderer::ShowKept(glm::ivec2 corner, glm::ivec2 size, glm::ivec2 target) {
  // Turned over into a window stored top first, which the driver does by copying the rows.
  const int top = flipped_ ? corner.y : corner.y + size.y;
  const int bottom = flipped_ ? corner.y + size.y : corner.y;
  gl_([this, corner, size, top, bottom, letterboxed = Letterboxed(corner, size, target)] {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, canvas_.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target_);
    glDisable(GL_SCISSOR_TEST);
    if (letterboxed) Clear(kBlack);
    glBlitFramebuffer(0, 0, size.x, size.y, corner.x, bottom, corner.x + size.x, top,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, target_);
  });
}

bool GlRenderer::Use(Canvas& canvas, glm::ivec2 size) {
  const bool sized = std::exchange(canvas.size, size) != size;
  gl_([&canvas, size, sized] {
    if (!canvas.framebuffer) {
      glGenFramebuffers(1, &canvas.framebuffer);
      glGenTextures(1, &canvas.storage);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, canvas.framebuffer);
    if (sized) StoreColour(canvas.storage, size);
  });
  return sized;
}

void GlRenderer::Place(glm::ivec2 size, bool intoCanvas) {
  flipped_ = intoCanvas && topFirstWindow_;
  height_ = size.y;
  gl_([this, size, flipped = flipped_] { programs_.Place(size, flipped); });
}

Placement GlRenderer::InCanvas(DrawTarget canvas) const {
  return {.target = canvas, .flippedHeight = flipped_ ? height_ : 0};
}

void GlRenderer::SendIndices(const std::vector<uint32_t>& from, std::vector<uint32_t>& indices) {
  indices.assign(from.begin(), from.end());
  gl_([&indices] {
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * GLsizeiptr{sizeof(uint32_t)},
                 indices.data(), GL_STREAM_DRAW);
  });
}

}  // namespace engine
