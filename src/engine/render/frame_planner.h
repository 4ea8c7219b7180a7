#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/render/changed_list.h"
#include "engine/render/changed_tiles.h"
#include "engine/render/draw_commands.h"
#include "engine/render/draw_list.h"
#include "engine/render/frame_plan.h"
#include "engine/render/texture_cache.h"

namespace engine {

/// How a frame is drawn.
enum class FrameStrategy : uint8_t {
  /// Whole, straight into the window.
  Whole,
  /// Whole into the retained frame, which is then copied into the window.
  WholeRetained,
  /// Into the retained frame only where it changed (its damage), which is then copied into the
  /// window. Where the base holds the first batches, they are copied from it and not drawn again.
  Damage,
  /// As `Damage`, once the base is drawn anew with the first batches, which have settled.
  BaseThenDamage,
};

/// What the choice of how to draw a frame rests on.
struct FrameFacts {
  /// A texture sent new rows, which no comparison of the lists can see.
  bool sentPixels;
  /// The frame can be told apart from the one before, triangle by triangle: it has the batches,
  /// textures and background of the one before, or batches that came or went at either end.
  bool comparable;
  /// The retained frame holds the frame before, at this frame's size.
  bool retainedHoldsLast;
  /// The base holds the first batches, as they stay.
  bool baseHolds;
  /// The first batch stayed as it was for `kSettledFrames` in a row.
  bool settled;
};

/// The rule for reusing the retained frame, and so how a frame is drawn. The retained frame may be
/// drawn again only where the frame changed when no pixels were sent, the frames can be compared,
/// and it holds the frame before at this size; it holds that only when the frame before was drawn
/// into it. A frame that can be compared is drawn into the retained frame however much of it
/// changed: showing it copies rows, and the base spares a stage's still layers. The snake stage's
/// frames, nearly all of whose screen changes, cost 1.64 floor frames (a floor frame is the window
/// cleared and one opaque picture drawn over all of it) drawn whole at 540×960 on one rasteriser
/// thread, and retained, 0.69; no screen cost more retained, there or at 954×1696 on four
/// (bench/draw-cost.sh).
FrameStrategy ChooseStrategy(const FrameFacts& facts);

/// Plans each frame of a window without GL, into a `FramePlan`: the textures' uploads, the
/// strategy, and its render passes and draws. Nothing is drawn where a later opaque rectangle or
/// convex shape (an occluder, here a cover) paints over it. It holds what it knows of the frame
/// before, of the textures on the card and of the retained frame and the base, as the plans that
/// it made leave them: they must be replayed in full, in the order made.
class FramePlanner {
 public:
  /// Frames in a row that the first batch must stay as it was before the batches that stay are
  /// drawn into the base (the static layer): half a second, since drawing them once more costs a
  /// frame more than it saves when they change often, as a stage's do.
  static constexpr int kSettledFrames = 30;

  /// `topFirstWindow`: the frame goes to a window whose rows the driver keeps top first, as
  /// software GL does, and an off-screen framebuffer's bottom first. The retained frame and the
  /// base are then stored top first too, turned upside down (a vertical flip), so that a frame is
  /// shown by copying their rows and not drawn again.
  explicit FramePlanner(bool topFirstWindow = false) : topFirstWindow_(topFirstWindow) {}

  /// Plans `list` as the game's screen in the `size` pixels at `corner` of the window, which is
  /// `window` pixels in all, and black around it.
  void Plan(const DrawList& list, glm::ivec2 corner, glm::ivec2 size, glm::ivec2 window,
            FramePlan& plan);

  /// How the last frame planned is drawn.
  FrameStrategy LastStrategy() const { return strategy_; }

 private:
  /// Readies the textures, sends their new rows and the vertices; true when any pixels were sent.
  bool PlanUploads(const DrawList& list, FramePlan& plan);
  /// A pass into the window that draws `list` whole, black around the screen.
  void PlanWhole(const DrawList& list, glm::ivec2 corner, glm::ivec2 size, glm::ivec2 window,
                 FramePlan& plan);
  /// A pass into the retained frame, or the base, that draws the first `batches` of `list` whole.
  void PlanWholeInto(DrawTarget target, const DrawList& list, glm::ivec2 size, FramePlan& plan,
                     size_t batches = std::numeric_limits<size_t>::max());
  /// A pass into the retained frame that draws `list` again over the `changed` areas only.
  void PlanDamage(const DrawList& list, const std::vector<Rect>& changed, glm::ivec2 size,
                  FramePlan& plan);
  /// A pass into the window that copies the retained frame into it.
  void PlanShow(glm::ivec2 corner, glm::ivec2 size, glm::ivec2 window, FramePlan& plan);
  /// Sends the indices of `list` and plans the draws of its first `batches` from the runs found
  /// last.
  void PlanDraws(const DrawList& list, const Placement& into, FramePlan& plan,
                 size_t batches = std::numeric_limits<size_t>::max());
  /// Cuts the first `batches` of the list, or all, into runs and finds what they paint over.
  void CutIntoRuns(const DrawList& list, size_t batches = std::numeric_limits<size_t>::max());
  /// How a frame lies in the retained frame or the base, `height` pixels high.
  Placement InRetained(int height) const;

  bool topFirstWindow_;
  TextureCache textures_;
  DrawnFrame drawn_;
  FrameStrategy strategy_ = FrameStrategy::Whole;
  /// Whether the retained frame holds the frame before, and its size.
  bool retainedHolds_ = false;
  glm::ivec2 retainedSize_{0};
  /// How many of the first batches the base holds, as they stay; none when it holds nothing.
  size_t baseBatches_ = 0;
  /// For how many frames in a row the first batch at least stayed as it was.
  int stillFrames_ = 0;

  /// One frame's working memory, kept only so that it is not made anew each frame.
  ListRuns runs_;
  PlanScratch planScratch_;
  std::vector<DrawCommand> commands_;
  /// The triangles of a frame that lie over what changed.
  DrawList partial_;
  ChangedListScratch changedScratch_;
};

}  // namespace engine
