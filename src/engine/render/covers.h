#pragma once

#include <span>
#include <vector>

#include "engine/render/draw_runs.h"

namespace engine {

/// Window pixels that one batch paints over with opaque colour, whatever lay there before: what
/// earlier batches would draw there is never seen.
struct Cover {
  size_t batch;
  /// Whole pixels, each inside both the batch's clip and one opaque upright rectangle.
  Rect pixels;

  bool operator==(const Cover&) const = default;
};

/// Adds to `covers` the upright rectangles of the opaque runs of batch `batch` of `list`: two
/// triangles in a row that split their bounds along a diagonal. Those smaller than `leastArea`
/// pixels are left out.
void FindCovers(const DrawList& list, size_t batch, std::span<const DrawRun> runs, float leastArea,
                std::vector<Cover>& covers);

/// The parts of `clip` that no rectangle of `covers` holds, as upright rectangles; none when
/// they hold all of it. Each cover cuts every part into at most four.
void UncoveredParts(const Rect& clip, std::span<const Rect> covers, std::vector<Rect>& parts);

}  // namespace engine
