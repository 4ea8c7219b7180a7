#include "engine/render/draw_commands.h"

#include <algorithm>
#include <functional>

namespace engine {
namespace {

/// The covers painted over the clip after the batch's first run, each cut to the clip, the largest
/// `kMostCovers` only.
void FindHiding(const ListRuns& runs, const Rect& clip, size_t firstRun,
                std::vector<Cover>& hiding) {
  hiding.clear();
  for (const Cover& cover : runs.covers) {
    const Rect over = cover.pixels.Intersection(clip);
    if (cover.firstIndex >= runs.runs[firstRun].endIndex && !over.Empty()) {
      hiding.push_back({cover.firstIndex, cover.endIndex, over});
    }
  }
  const auto area = [](const Cover& cover) { return cover.pixels.Width() * cover.pixels.Height(); };
  std::ranges::sort(hiding, std::greater(), area);
  if (hiding.size() > kMostCovers) hiding.resize(kMostCovers);
}

}  // namespace

std::pair<glm::ivec2, glm::ivec2> Placement::InTarget(glm::ivec2 low, glm::ivec2 high) const {
  low += corner;
  high += corner;
  if (flippedHeight == 0) return {low, high};
  return {{low.x, flippedHeight - high.y}, {high.x, flippedHeight - low.y}};
}

void PlanDraws(const DrawList& list, const ListRuns& runs, const Placement& into,
               std::vector<DrawCommand>& commands, PlanScratch& scratch, size_t batches) {
  commands.clear();
  auto& [hiding, coversLater, parts] = scratch;
  for (size_t i = 0; i < std::min(batches, list.batches.size()); ++i) {
    const size_t firstRun = runs.batchRuns[i], endRun = runs.batchRuns[i + 1];
    if (firstRun == endRun) continue;
    const Rect& clip = list.batches[i].clip;
    const Rect scissor{glm::round(clip.min), glm::round(clip.max)};
    FindHiding(runs, scissor, firstRun, hiding);
    // Which of `hiding` are painted after the run: runs in a row alike in that are drawn in the
    // same parts.
    const auto later = [&](size_t run) {
      unsigned mask = 0;
      for (size_t c = 0; c < hiding.size(); ++c) {
        if (hiding[c].firstIndex >= runs.runs[run].endIndex) mask |= 1u << c;
      }
      return mask;
    };
    for (size_t from = firstRun, to = firstRun; from < endRun; from = to) {
      const unsigned mask = later(from);
      while (to < endRun && later(to) == mask) ++to;
      coversLater.clear();
      for (size_t c = 0; c < hiding.size(); ++c) {
        if (mask & 1u << c) coversLater.push_back(hiding[c].pixels);
      }
      UncoveredParts(scissor, coversLater, parts);
      for (const Rect& part : parts) {
        const auto [low, high] = into.InTarget(glm::ivec2(part.min), glm::ivec2(part.max));
        for (size_t r = from; r < to; ++r) {
          // Only the runs that may paint in the part. The software rasteriser holds some 64 kB
          // for each draw until the frame is shown: the home page drawn with every run in every
          // part took 600 draws, and the game's heap grew by 30 MB.
          if (part.Intersection(runs.bounds[r]).Empty()) continue;
          const DrawRun& run = runs.runs[r];
          commands.push_back({i, low, high, run.flat, !run.opaque, run.firstIndex, run.endIndex});
        }
      }
    }
  }
}

}  // namespace engine
