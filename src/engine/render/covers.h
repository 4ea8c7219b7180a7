#pragma once

#include <span>
#include <vector>

#include "engine/render/draw_runs.h"

namespace engine {

/// Window pixels that some triangles paint over with opaque colour, whatever lay there before: an
/// occluder, under which what is drawn before them is never seen.
struct Cover {
  /// Where in the list's indices the triangles that paint it begin and end.
  size_t firstIndex;
  size_t endIndex;
  /// Whole pixels, each inside both the batch's clip and one opaque shape.
  Rect pixels;

  bool operator==(const Cover&) const = default;
};

/// Adds to `covers` what the opaque runs of batch `batch` of `list` paint over: each upright
/// rectangle, two triangles in a row that split their bounds along a diagonal, and the largest
/// upright rectangle inside each convex shape drawn as a fan of three triangles or more, such as a
/// panel with rounded corners or a disc. Those smaller than `leastArea` pixels are left out.
void FindCovers(const DrawList& list, size_t batch, std::span<const DrawRun> runs, float leastArea,
                std::vector<Cover>& covers);

/// The parts of `clip` that no rectangle of `covers` holds, as upright rectangles; none when
/// they hold all of it. Each cover cuts every part into at most four.
void UncoveredParts(const Rect& clip, std::span<const Rect> covers, std::vector<Rect>& parts);

}  // namespace engine
