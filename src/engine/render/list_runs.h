#pragma once

#include <functional>
#include <limits>
#include <vector>

#include "engine/render/covers.h"
#include "engine/render/draw_runs.h"

namespace engine {

/// A list's batches cut into runs, with the pixels that each run may paint and the occluders
/// (covers) that each batch paints: found for the whole list before anything is drawn, so that
/// what later batches hide is known when the earlier ones are drawn.
struct ListRuns {
  /// Every batch's runs, one after another.
  std::vector<DrawRun> runs;
  /// The pixels that each run may paint, a pixel wider all round for rounding.
  std::vector<Rect> bounds;
  /// Where each batch's runs begin in `runs`, and after the last, where they end.
  std::vector<size_t> batchRuns;
  std::vector<Cover> covers;
  /// One batch's runs while they are cut, kept only for its memory.
  std::vector<DrawRun> oneBatch;
};

/// An opaque rectangle smaller than four of the rasteriser's 64-pixel tiles saves less than the
/// draw calls that cutting the batches below it around it cost.
inline constexpr float kLeastCover = 4 * 64 * 64;

/// Cuts the first `batches` of `list`, or all, into runs, batch by batch, and finds what each
/// paints over.
/// `opaqueTexture` tells whether every pixel of a texture is opaque.
void CutIntoRuns(const DrawList& list, const std::function<bool(const Texture&)>& opaqueTexture,
                 ListRuns& found, size_t batches = std::numeric_limits<size_t>::max());

}  // namespace engine
