#pragma once

#include <span>
#include <vector>

#include "engine/render/draw_list.h"

namespace engine {

/// Memory that gathering a partial list reuses from frame to frame.
struct ChangedListScratch {
  /// Which changed area each tile is of, or -1.
  std::vector<int> areaOfTile;
  /// Each changed area's part of a batch's clip, the batch's indices over it, and the triangle
  /// last added to it.
  std::vector<Rect> within;
  std::vector<std::vector<uint32_t>> inArea;
  std::vector<size_t> lastAdded;
};

/// Makes `partial` the list that redraws only the changed region (the damage) of a frame: every
/// triangle of the batches of `list` from `firstBatch` on that may paint a pixel of one of the
/// `changed` areas, each batch clipped to each area that it reaches. The areas are whole tiles of
/// a window of `size` pixels and do not overlap, so the order between them does not matter.
/// `partial` draws from the same vertices, over the same background.
void ListOverChanged(const DrawList& list, std::span<const Rect> changed, glm::ivec2 size,
                     size_t firstBatch, DrawList& partial, ChangedListScratch& scratch);

}  // namespace engine
