#include "engine/window/gl_backend.h"

#include <cassert>

namespace engine {

void GlBackend::Render(const DrawList& list, glm::ivec2 corner, glm::ivec2 size,
                       glm::ivec2 window) {
  const size_t frame = frames_++;
  PlannedFrame& planning = planned_[frame % planned_.size()];
  // This plan is about to be written over, so the frame that it last held, the one before the one
  // before, must have been replayed.
  assert(frame < planned_.size() ||
         planning.replayed.load(std::memory_order_acquire) == frame - 1 &&
             "a frame must be replayed before the frame after the next is rendered");
  planning.frame = frame;
  planner_.Plan(list, corner, size, window, planning.plan);
  if (!deferReplay_) Replay(planning);
}

void GlBackend::Replay(PlannedFrame& frame) {
  replay_.Replay(frame.plan);
  frame.replayed.store(frame.frame + 1, std::memory_order_release);
}

}  // namespace engine
