#pragma once

#include <array>
#include <atomic>
#include <cstddef>

#include "engine/render/draw_list.h"
#include "engine/render/frame_plan.h"
#include "engine/render/frame_planner.h"
#include "engine/window/gl_replay.h"

namespace engine {

/// Draws the game's frames through GLES 3: each is planned as plain data without GL, by a
/// `FramePlanner` (how it is drawn, and what is drawn where), and then replayed by a `GlReplay`, at
/// once or by the thread that holds the context while the game works out the next frame. It lives
/// and dies with the current context.
class GlBackend {
 public:
  struct Setup {
    /// Nothing is drawn until the frame's plan is replayed.
    bool deferReplay = false;
    /// What is drawn goes to a window whose rows the driver keeps top first, as software GL
    /// does, and an off-screen framebuffer's bottom first.
    bool topFirstWindow = false;
  };

  /// A frame's plan, kept until it is replayed. Two take turns, so that nothing as large is made
  /// anew each frame: a frame's plan must be replayed before the frame after the next is rendered
  /// (the two-frame rule), which debug builds check.
  struct PlannedFrame {
    FramePlan plan;
    size_t frame = 0;
    /// One more than the last frame of this plan's that was replayed.
    std::atomic<size_t> replayed = 0;
  };

  GlBackend() : GlBackend(Setup{}) {}
  explicit GlBackend(Setup setup)
      : deferReplay_(setup.deferReplay), planner_(setup.topFirstWindow) {}
  GlBackend(const GlBackend&) = delete;

  /// Draws the game's screen into the `size` pixels at `corner` of the bound framebuffer, which
  /// is `window` pixels in all, and black around it; or only plans it, when replays are deferred.
  void Render(const DrawList& list, glm::ivec2 corner, glm::ivec2 size, glm::ivec2 window);
  /// The frame rendered last.
  PlannedFrame& Planned() { return planned_[(frames_ - 1) % planned_.size()]; }
  /// Makes a planned frame's GL calls into the bound framebuffer.
  void Replay(PlannedFrame& frame);

 private:
  bool deferReplay_;
  FramePlanner planner_;
  std::array<PlannedFrame, 2> planned_;
  size_t frames_ = 0;
  /// Touched only by the thread that replays.
  GlReplay replay_;
};

}  // namespace engine
