#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/changed_tiles.h"
#include "engine/render/covers.h"
#include "engine/render/draw_list.h"
#include "engine/render/draw_runs.h"

namespace engine {

/// Shows draw lists through GLES 3. It lives and dies with the current context. What needs no
/// texture or no blending is drawn without, which a software rasteriser draws in about half the
/// time. A frame that changes little of the one before is drawn into a kept copy of it, only
/// where it changed, and the copy is shown. Nothing is drawn where a later opaque rectangle or
/// convex shape paints over it.
class GlRenderer {
 public:
  /// Frames in a row that the first batch must stay as it was before those that stay are kept: half
  /// a second, since drawing them once more costs a frame more than it saves when they change
  /// often, as a stage's do.
  static constexpr int kSettledFrames = 30;

  /// Software drivers accept a swap interval without keeping to it.
  static bool DrawsInSoftware();

  GlRenderer();
  GlRenderer(const GlRenderer&) = delete;

  /// Draws the game's screen into the `size` pixels at `corner` of the bound framebuffer, and
  /// black around it.
  void Render(const DrawList& list, glm::ivec2 corner, glm::ivec2 size);

 private:
  struct Uploaded {
    std::weak_ptr<Texture> texture;
    unsigned name;
    /// Every pixel that the card holds of it is.
    bool opaque = false;
  };
  struct Program {
    unsigned name;
    int sizeUniform;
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
  /// Binds the framebuffer that holds the frame kept, of that size.
  void UseCanvas(glm::ivec2 size);
  Uploaded* Find(const Texture& texture);
  bool KnownOpaque(const Texture& texture);

  void Bind(const std::shared_ptr<Texture>& texture);
  /// False when the card has no room for it yet.
  bool BindKnown(const std::shared_ptr<Texture>& texture);
  /// Makes room for it on the card; its pixels are sent as they are written.
  void BindNew(const std::shared_ptr<Texture>& texture);
  void ForgetFreedTextures();

  /// The general one, then the one for plain colour.
  std::array<Program, 2> programs_{};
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
  unsigned canvas_ = 0, canvasStorage_ = 0;
  glm::ivec2 canvasSize_{0};
  /// Whether the canvas holds the frame before.
  bool canvasHolds_ = false;
  /// The first batches of the frames, while they stay as they were, drawn once; and how many, none
  /// when it holds nothing. Where a frame changed, they are copied from it, not drawn again.
  unsigned base_ = 0, baseStorage_ = 0;
  glm::ivec2 baseSize_{0};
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
