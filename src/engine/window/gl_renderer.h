#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/render/changed_list.h"
#include "engine/render/changed_tiles.h"
#include "engine/render/draw_commands.h"
#include "engine/render/draw_list.h"
#include "engine/window/gl_calls.h"
#include "engine/window/gl_programs.h"
#include "engine/window/texture_cache.h"

namespace engine {

/// Shows draw lists through GLES 3. It lives and dies with the current context. What needs no
/// texture or no blending is drawn without, which a software rasteriser draws in about half the
/// time. A frame that can be told apart from the one before, triangle by triangle, is drawn into a
/// kept copy of it (a retained frame), only where it changed (its damage), and the copy is shown:
/// with software GL, by copying its rows, since it is laid out as the window is. Nothing is drawn
/// where a later opaque rectangle or convex shape (an occluder, here a cover) paints over it. What
/// to draw is planned in `engine/render` without GL; this class chooses how each frame is drawn,
/// keeps the framebuffers, and tells GL. Its GL calls are made at once, or kept for the thread that
/// holds the context, which makes them while the next frame is worked out.
class GlRenderer {
 public:
  /// Frames in a row that the first batch must stay as it was before the batches that stay are
  /// drawn into the base (the static layer): half a second, since drawing them once more costs a
  /// frame more than it saves when they change often, as a stage's do.
  static constexpr int kSettledFrames = 30;

  /// Software drivers accept a swap interval without keeping to it.
  static bool DrawsInSoftware();

  struct Setup {
    /// Nothing is drawn until the calls taken are made.
    bool deferCalls = false;
    /// What is drawn goes to a window whose rows the driver keeps top first, as software GL
    /// does, and an off-screen framebuffer's bottom first.
    bool topFirstWindow = false;
  };

  GlRenderer();
  explicit GlRenderer(Setup setup);
  GlRenderer(const GlRenderer&) = delete;

  /// Draws the game's screen into the `size` pixels at `corner` of the bound framebuffer, which
  /// is `target` pixels in all, and black around it.
  void Render(const DrawList& list, glm::ivec2 corner, glm::ivec2 size, glm::ivec2 target);
  /// The calls deferred since the last time, the first ones with those that set the renderer up. A
  /// frame's must be made before the frame after the next is rendered, which debug builds check.
  GlCalls::Calls TakeCalls() { return gl_.Take(); }

 private:
  /// A framebuffer of the game screen's size that holds a frame or part of one.
  struct Canvas {
    /// Made by the calls, which alone read them.
    unsigned framebuffer = 0, storage = 0;
    glm::ivec2 size{0};
  };
  /// What a frame's calls send, kept until they are made. The frames take turns, so that nothing
  /// as large is made anew each frame.
  struct Sent {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices, partIndices;
    /// One more than the last frame whose calls were all made, set by its last call.
    std::atomic<size_t> made = 0;
  };
  /// One frame's working memory, kept only so that it is not made anew each frame.
  struct Scratch {
    ListRuns runs;
    PlanScratch plan;
    std::vector<DrawCommand> commands;
    /// The triangles of a frame that lie over what changed.
    DrawList partial;
    ChangedListScratch changed;
  };

  /// Sends the textures' new rows and the vertices; true when any pixels were sent, which a kept
  /// frame would not show.
  bool Begin(const DrawList& list);
  /// Chooses how the frame is drawn, whole and straight into the target or into the kept frame
  /// where it changed, and draws it.
  void DrawFrame(const DrawList& list, bool sentPixels, glm::ivec2 corner, glm::ivec2 size,
                 glm::ivec2 target);
  /// Draws the first `batches` of the list, or all, into a target of `target` pixels, black
  /// around the screen.
  void DrawWhole(const DrawList& list, const Placement& into, glm::ivec2 size, glm::ivec2 target,
                 size_t batches = std::numeric_limits<size_t>::max());
  /// Draws the first `batches` of the list alone into the base, which then holds them.
  void DrawBase(const DrawList& list, size_t batches, glm::ivec2 size);
  void DrawChanged(const DrawList& list, const std::vector<Rect>& changed, glm::ivec2 size);
  /// Finds the runs of the first `batches` of the list, or all, and what they paint over.
  void CutIntoRuns(const DrawList& list, size_t batches = std::numeric_limits<size_t>::max());
  /// Copies the kept frame into the target, turned over into a window stored top first.
  void ShowKept(glm::ivec2 corner, glm::ivec2 size, glm::ivec2 target);
  /// Binds the canvas, made or sized anew first when it is not of `size`; true when it was.
  bool Use(Canvas& canvas, glm::ivec2 size);
  /// Sets the programs up for this frame, which is drawn into the canvases or not.
  void Place(glm::ivec2 size, bool intoCanvas);
  /// How a frame lies in one of the canvases.
  Placement InCanvas(DrawTarget canvas) const;
  /// Sends the indices, kept in `indices` until the calls are made.
  void SendIndices(const std::vector<uint32_t>& from, std::vector<uint32_t>& indices);

  GlCalls gl_;
  TextureCache textures_{gl_};
  /// The canvases are then stored top first too, turned upside down (a vertical flip), so that a
  /// frame is shown by copying their rows and not drawn again; `flipped_` while a frame is drawn
  /// into them, `height_` pixels high.
  bool topFirstWindow_;
  bool flipped_ = false;
  int height_ = 0;
  std::array<Sent, 2> sent_;
  size_t frames_ = 0;
  Sent* sending_ = nullptr;
  /// Like `target_`, set and read by the calls alone.
  GlPrograms programs_;
  /// The framebuffer bound when the frame began.
  int target_ = 0;
  DrawnFrame drawn_;
  /// The kept frame, and whether it holds the frame before.
  Canvas canvas_;
  bool canvasHolds_ = false;
  /// The static layer: the first batches of the frames, while they stay as they were, drawn once;
  /// and how many, none when it holds nothing. Where a frame changed, they are copied from it,
  /// not drawn again.
  Canvas base_;
  size_t baseBatches_ = 0;
  /// For how many frames in a row the first batch at least stayed as it was.
  int stillFrames_ = 0;
  Scratch scratch_;
};

}  // namespace engine
