/*
 * Cuts batches into one flat array of runs and gathers their covers and pixel bounds. Each batch
 * passes through scratch storage before it is appended; bounds are measured last, in the same
 * order as the runs.
 */
#include "engine/render/list_runs.h"

#include <algorithm>

namespace engine {

void CutIntoRuns(const DrawList& list, const std::function<bool(const Texture&)>& opaqueTexture,
                 ListRuns& found, size_t batches) {
  found.runs.clear();
  found.batchRuns.clear();
  found.covers.clear();
  for (size_t i = 0; i < std::min(batches, list.batches.size()); ++i) {
    found.batchRuns.push_back(found.runs.size());
    // The start is already noted, so a skipped batch has an empty range: 2, 0 and 3 runs give 0,
    // 2, 2, 5.
    if (list.batches[i].clip.Empty()) continue;
    CutBatchIntoRuns(list, i, opaqueTexture, found.oneBatch);
    FindCovers(list, i, found.oneBatch, kLeastCover, found.covers);
    found.runs.insert(found.runs.end(), found.oneBatch.begin(), found.oneBatch.end());
  }
  found.batchRuns.push_back(found.runs.size());
  found.bounds.clear();
  for (const DrawRun& run : found.runs) {
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (size_t index = run.firstIndex; index < run.endIndex; ++index) {
      const Vec2 position = list.vertices[list.indices[index]].position;
      low = glm::min(low, position);
      high = glm::max(high, position);
    }
    // From 3.2 to 7.5 becomes 2 to 9.
    found.bounds.push_back({glm::floor(low) - 1.f, glm::ceil(high) + 1.f});
  }
}

}  // namespace engine
