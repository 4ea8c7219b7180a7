#include "engine/render/draw_runs.h"

namespace engine {
namespace {

/// A run that would save fewer window pixels than this is drawn as its neighbours are: a change of
/// shader costs the rasteriser about as much as that many pixels.
constexpr float kLeastPixelsSaved = 1500;

bool Opaque(const Vertex& vertex) { return vertex.color >> 24 == 0xff; }

float Area(const Vertex& a, const Vertex& b, const Vertex& c) {
  const Vec2 u = b.position - a.position, v = c.position - a.position;
  return std::abs(u.x * v.y - u.y * v.x) / 2;
}

/// Whether `run` can be drawn as `into` is: by the general shader, or with blending.
bool Fits(const DrawRun& run, const DrawRun& into) {
  return (run.flat || !into.flat) && (run.opaque || !into.opaque);
}

}  // namespace

void CutBatchIntoRuns(const DrawList& list, size_t batch,
                      const std::function<bool(const Texture&)>& opaqueTexture,
                      std::vector<DrawRun>& runs) {
  runs.clear();
  const auto& [texture, clip, first] = list.batches[batch];
  const size_t end =
      batch + 1 < list.batches.size() ? list.batches[batch + 1].firstIndex : list.indices.size();
  const bool fromWhite = texture && texture == list.white.texture;
  const bool opaqueInside = texture && opaqueTexture(*texture);
  float saved = 0;
  const auto close = [&] {
    // Too small to pay for a change of shader: drawn as the run before it, when that can.
    if (runs.size() >= 2 && saved < kLeastPixelsSaved && Fits(runs.back(), runs.end()[-2])) {
      runs.end()[-2].endIndex = runs.back().endIndex;
      runs.pop_back();
    }
  };
  for (size_t index = first; index + 2 < end; index += 3) {
    const Vertex& a = list.vertices[list.indices[index]];
    const Vertex& b = list.vertices[list.indices[index + 1]];
    const Vertex& c = list.vertices[list.indices[index + 2]];
    const bool flat = fromWhite && a.uv == list.white.uv.min && b.uv == a.uv && c.uv == a.uv;
    const bool opaque = (flat || opaqueInside) && Opaque(a) && Opaque(b) && Opaque(c);
    if (runs.empty() || runs.back().flat != flat || runs.back().opaque != opaque) {
      close();
      runs.push_back({index, index, flat, opaque});
      saved = 0;
    }
    runs.back().endIndex = index + 3;
    if (flat || opaque) saved += Area(a, b, c);
  }
  close();
}

}  // namespace engine
