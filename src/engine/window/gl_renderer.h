#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/changed_tiles.h"
#include "engine/render/covers.h"
#include "engine/render/draw_list.h"
#include "engine/render/draw_runs.h"
#include "engine/window/gl_calls.h"

namespace engine {

/// Shows draw lists through GLES 3. It lives and dies with the current context. What needs no
/// texture or no blending is drawn without, which a software rasteriser draws in about half the
/// time. A frame that changes little of the one before is drawn into a kept copy of it, only
/// where it changed, and the copy is shown: with software GL, by copying its rows, since it is
/// laid out as the window is. Nothing is drawn where a later opaque rectangle or convex shape
/// paints over it. Its GL calls are made at once, or kept for the thread that holds the context,
/// which makes them while the next frame is worked out.
class GlRenderer {
 public:
  /// Frames in a row that the first batch must stay as it was before those that stay are kept: half
  /// a second, since drawing them once more costs a frame more than it saves when they change
  /// often, as a stage's do.
  static constexpr int kSettledFrames = 30;

  /// Software drivers accept a swap interval without keeping to it.
  static bool DrawsInSoftware();

  struct Setup {
    /// Nothing is drawn until the calls taken are made.
    bool keepCalls = false;
    /// What is drawn goes to a window whose rows the driver keeps top first, as software GL
    /// does, and an off-screen framebuffer's bottom first.
    bool topFirstWindow = false;
  };

  GlRenderer();
  explicit GlRenderer(Setup setup);
  GlRenderer(const GlRenderer&) = delete;

  /// Draws the game's screen into the `size` pixels at `corner` of the bound framebuffer, and
  /// black around it.
  void Render(const DrawList& list, glm::ivec2 corner, glm::ivec2 size);
  /// The calls kept since the last time, the first ones with those that set the renderer up. A
  /// frame's must be made before the frame after the next is rendered.
  GlCalls::Calls TakeCalls() { return gl_.Take(); }

 private:
  struct Uploaded {
    std::weak_ptr<Texture> texture;
    /// Made by the calls, which alone read it.
    std::shared_ptr<unsigned> name;
    /// Every pixel that the card holds of it is.
    bool opaque = false;
  };
  struct Program {
    unsigned name;
    int sizeUniform, uprightUniform;
  };
  /// A framebuffer of the game screen's size that holds a frame or part of one.
  struct Canvas {
    /// Made by the calls, which alone read them.
    unsigned framebuffer = 0, storage = 0;
    glm::ivec2 size{0};
  };

  /// Draws the first `batches` of the list, or all.
  void DrawWhole(const DrawList& list, glm::ivec2 corner, glm::ivec2 size,
                 size_t batches = SIZE_MAX);
  /// Draws the first `batches` of the list alone into the base, which then holds them.
  void DrawBase(const DrawList& list, size_t batches, glm::ivec2 size);
  void DrawChanged(const DrawList& list, const std::vector<Rect>& changed, glm::ivec2 size);
  /// Puts into `partial_` the triangles of the list over the changed areas.
  void GatherChanged(const DrawList& list, const std::vector<Rect>& changed, glm::ivec2 size);
  /// Cuts every batch of the list into runs and finds what each paints over, before anything is
  /// drawn, so that what later ones hide is known.
  void FindRuns(const DrawList& list, size_t batches = SIZE_MAX);
  /// Draws the runs found last, which must be the list's, of its first `batches`.
  void DrawBatches(const DrawList& list, glm::ivec2 corner, size_t batches = SIZE_MAX);
  /// Binds the canvas, made or sized anew first when it is not of `size`; true when it was.
  bool Use(Canvas& canvas, glm::ivec2 size);
  /// Sets the programs up for this frame, which is drawn into the canvases or not.
  void Place(glm::ivec2 size, bool intoCanvas);
  /// The rectangle from `low` to `high` of the frame as GL finds it in what is drawn into.
  std::pair<glm::ivec2, glm::ivec2> InTarget(glm::ivec2 low, glm::ivec2 high) const;
  /// Sends the indices, kept in `indices` until the calls are made.
  void SendIndices(const std::vector<uint32_t>& from, std::vector<uint32_t>& indices);
  Uploaded* Find(const Texture& texture);
  bool KnownOpaque(const Texture& texture);

  void Bind(const std::shared_ptr<Texture>& texture);
  /// False when the card has no room for it yet.
  bool BindKnown(const std::shared_ptr<Texture>& texture);
  /// Makes room for it on the card; its pixels are sent as they are written.
  void BindNew(const std::shared_ptr<Texture>& texture);
  void ForgetFreedTextures();

  GlCalls gl_;
  /// The canvases are then kept top first too, so that a frame is shown by copying their rows
  /// and not drawn again; `flipped_` while a frame is drawn into them.
  bool topFirstWindow_;
  bool flipped_ = false;
  int height_ = 0;
  /// What a frame's calls send, kept until they are made. The frames take turns, so that nothing
  /// as large is made anew each frame.
  struct Sent {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices, partIndices;
  };
  std::array<Sent, 2> sent_;
  size_t frames_ = 0;
  Sent* sending_ = nullptr;
  /// The general one, then the one for plain colour. Like `target_`, the framebuffer drawn to,
  /// set and read by the calls alone.
  std::array<Program, 2> programs_{};
  int target_ = 0;
  std::vector<Uploaded> uploaded_;
  /// Every batch's runs, one after another, and the first run of each batch.
  std::vector<DrawRun> runs_;
  /// The pixels that each of `runs_` may paint.
  std::vector<Rect> runBounds_;
  std::vector<size_t> batchRuns_;
  std::vector<DrawRun> oneBatch_;
  std::vector<Cover> covers_, hiding_;
  std::vector<Rect> coversLater_, parts_;
  /// Whether this frame sent any pixels to the card, which a kept frame would not show.
  bool sentPixels_ = false;
  DrawnFrame drawn_;
  Canvas canvas_;
  /// Whether the canvas holds the frame before.
  bool canvasHolds_ = false;
  /// The first batches of the frames, while they stay as they were, drawn once; and how many, none
  /// when it holds nothing. Where a frame changed, they are copied from it, not drawn again.
  Canvas base_;
  size_t baseBatches_ = 0;
  /// For how many frames in a row the first batch at least stayed as it was.
  int stillFrames_ = 0;
  /// The triangles of a frame that lie over what changed.
  DrawList partial_;
  /// Each changed area's part of a batch's clip, and the batch's indices over it.
  std::vector<Rect> within_;
  std::vector<std::vector<uint32_t>> inArea_;
  /// Which changed area each tile is of, or -1; and the triangle last added to each area.
  std::vector<int> areaOfTile_;
  std::vector<size_t> lastAdded_;
};

}  // namespace engine
