/*
 * Builds a partial draw list by sorting each batch's triangles into the changed areas that they
 * may touch. A map from tiles to areas is filled first; each triangle then looks up only the tiles
 * under its bounds. The gathered indices are written out batch by batch, which keeps the painting
 * order.
 */
#include "engine/render/changed_list.h"

#include "engine/render/changed_tiles.h"

namespace engine {

void ListOverChanged(const DrawList& list, std::span<const Rect> changed, glm::ivec2 size,
                     size_t firstBatch, DrawList& partial, ChangedListScratch& scratch) {
  partial.Reset(list.background);
  // The indices copied below refer to these vertices, so they need no renumbering.
  partial.vertices = list.vertices;
  partial.white = list.white;
  if (changed.empty()) return;
  auto& [areaOfTile, within, inArea, lastAdded] = scratch;
  Rect reach = changed.front();
  for (const Rect& area : changed) reach = reach.Including(area.min).Including(area.max);
  // Each triangle's areas are found through the tiles that its bounds reach, which are few.
  const glm::ivec2 tiles = (size + kTileSide - 1) / kTileSide;
  areaOfTile.assign(size_t(tiles.x) * tiles.y, -1);
  for (size_t area = 0; area < changed.size(); ++area) {
    const glm::ivec2 from = glm::ivec2(changed[area].min) / kTileSide;
    // Rounded up because an area may end at a window edge inside a tile: 1000 / 16 must give 63,
    // not 62.
    const glm::ivec2 to = (glm::ivec2(changed[area].max) + kTileSide - 1) / kTileSide;
    for (int y = from.y; y < to.y; ++y) {
      for (int x = from.x; x < to.x; ++x) areaOfTile[y * tiles.x + x] = static_cast<int>(area);
    }
  }
  within.resize(changed.size());
  inArea.resize(changed.size());
  lastAdded.resize(changed.size());
  for (size_t i = firstBatch; i < list.batches.size(); ++i) {
    const auto& [texture, clip, first] = list.batches[i];
    const size_t end =
        i + 1 < list.batches.size() ? list.batches[i + 1].firstIndex : list.indices.size();
    const Rect scissor{glm::round(clip.min), glm::round(clip.max)};
    const Rect batchReach = scissor.Intersection(reach);
    if (batchReach.Empty()) continue;
    for (size_t area = 0; area < changed.size(); ++area) {
      within[area] = scissor.Intersection(changed[area]);
      inArea[area].clear();
      // No triangle starts at this index, so a value left from an earlier call cannot pass for one
      // already added.
      lastAdded[area] = SIZE_MAX;
    }
    for (size_t index = first; index + 2 < end; index += 3) {
      const Vec2 a = list.vertices[list.indices[index]].position;
      const Vec2 b = list.vertices[list.indices[index + 1]].position;
      const Vec2 c = list.vertices[list.indices[index + 2]].position;
      // The extra pixel matches the margin in `TileGrid::Mark`. Cutting to the batch's reach keeps
      // the tile numbers below within the map.
      const Rect bounds =
          Rect{glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))}.Grown(1).Intersection(
              batchReach);
      if (bounds.Empty()) continue;
      const glm::ivec2 from = glm::ivec2(bounds.min) / kTileSide;
      // Bounds that end on the window's edge would name a tile past the last: 640 / 16 is 40,
      // where the last of 40 tiles is 39.
      const glm::ivec2 to = glm::min(glm::ivec2(bounds.max) / kTileSide, tiles - 1);
      for (int y = from.y; y <= to.y; ++y) {
        for (int x = from.x; x <= to.x; ++x) {
          const int area = areaOfTile[y * tiles.x + x];
          // A triangle over several tiles of one area is added once; twice would blend a
          // translucent one twice.
          if (area < 0 || std::exchange(lastAdded[area], index) == index) continue;
          if (within[area].Empty() || !bounds.Overlaps(within[area])) continue;
          inArea[area].insert(inArea[area].end(), list.indices.begin() + index,
                              list.indices.begin() + index + 3);
        }
      }
    }
    for (size_t area = 0; area < changed.size(); ++area) {
      if (inArea[area].empty()) continue;
      // Comes before the insertion, while the size of the indices is still where this batch
      // starts.
      partial.batches.push_back({texture, within[area], partial.indices.size()});
      partial.indices.insert(partial.indices.end(), inArea[area].begin(), inArea[area].end());
    }
  }
}

}  // namespace engine
