#pragma once

#include <cstdint>
#include <variant>
#include <vector>

#include "engine/base/color.h"
#include "engine/render/draw_commands.h"
#include "engine/render/draw_list.h"

namespace engine {

/// What a render pass does first with its target's pixels: keeps them (a load) or clears the whole
/// target to one colour.
enum class LoadAction : uint8_t { Load, Clear };

/// Begins a render pass: every step after it, up to the next pass, draws into `target`. It binds
/// the target, whose storage is made or sized anew to `targetSize` first when it is the retained
/// frame or the base, sets the programs and the viewport for the game's screen of `size` pixels at
/// `corner` (turned upside down when `flipped`), and then loads or clears.
struct RenderPass {
  DrawTarget target;
  glm::ivec2 targetSize;
  glm::ivec2 corner, size;
  bool flipped;
  LoadAction load;
  Color clearColor;

  bool operator==(const RenderPass&) const = default;
};

/// Gives texture `texture`, a number of the plan's own, room on the card for `size` pixels.
struct TextureCreate {
  uint32_t texture;
  glm::ivec2 size;

  bool operator==(const TextureCreate&) const = default;
};

/// Sends rows `top` to `bottom` of a texture `width` pixels wide, which the plan's `pixels` hold
/// from `firstPixel` on.
struct TextureUpdate {
  uint32_t texture;
  int top, bottom, width;
  size_t firstPixel;

  bool operator==(const TextureUpdate&) const = default;
};

/// Gives back a texture's room; its number may then name another.
struct TextureDestroy {
  uint32_t texture;

  bool operator==(const TextureDestroy&) const = default;
};

/// Draws from this texture until the next one is bound.
struct TextureBind {
  uint32_t texture;

  bool operator==(const TextureBind&) const = default;
};

/// Sends the plan's vertices, which every draw of the frame reads.
struct SendVertices {
  bool operator==(const SendVertices&) const = default;
};

/// Sends the plan's indices from `first` to `end`, which the draws up to the next send count from.
struct SendIndices {
  size_t first, end;

  bool operator==(const SendIndices&) const = default;
};

/// Fills the pass's pixels from `low` to `high` with `color`.
struct ClearArea {
  glm::ivec2 low, high;
  Color color;

  bool operator==(const ClearArea&) const = default;
};

/// Copies the pixels from `fromLow` to `fromHigh` of another target into the pass's, from `toLow`
/// to `toHigh`; a `toLow` above `toHigh` turns them upside down.
struct Blit {
  DrawTarget from;
  glm::ivec2 fromLow, fromHigh, toLow, toHigh;

  bool operator==(const Blit&) const = default;
};

using FrameStep =
    std::variant<RenderPass, TextureCreate, TextureUpdate, TextureDestroy, TextureBind,
                 SendVertices, SendIndices, ClearArea, Blit, DrawCommand>;

/// A whole frame as plain data, planned without GL: its render passes in order, the textures made,
/// sent and given back, the copies between targets and the draw calls, with the vertices, indices
/// and pixels that they send. The GL side replays it, step by step, and is the only code that tells
/// GL to draw a frame. A plan keeps its memory from one frame to the next.
struct FramePlan {
  /// Lets go of what the frame before sent, keeping the memory unless it was a rare large upload.
  void Reset();

  std::vector<FrameStep> steps;
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  /// The rows of every texture update, one after another.
  std::vector<uint32_t> pixels;
};

}  // namespace engine
