#include "engine/render/covers.h"

#include <array>
#include <optional>

namespace engine {
namespace {

/// Which corner of `bounds` a point is, 0 to 3 as bits of x and y, or none when it is no corner.
std::optional<int> Corner(Vec2 point, const Rect& bounds) {
  const bool left = point.x == bounds.min.x, bottom = point.y == bounds.min.y;
  if (!left && point.x != bounds.max.x) return std::nullopt;
  if (!bottom && point.y != bounds.max.y) return std::nullopt;
  return int(!left) | int(!bottom) << 1;
}

/// The corner of four that a triangle on three of them leaves out, or none.
std::optional<int> LeftOut(const std::array<Vec2, 3>& triangle, const Rect& bounds) {
  int seen = 0;
  for (const Vec2 point : triangle) {
    const auto corner = Corner(point, bounds);
    if (!corner || seen & 1 << *corner) return std::nullopt;
    seen |= 1 << *corner;
  }
  for (int corner = 0; corner < 4; ++corner) {
    if (!(seen & 1 << corner)) return corner;
  }
  return std::nullopt;
}

}  // namespace

void FindCovers(const DrawList& list, size_t batch, std::span<const DrawRun> runs, float leastArea,
                std::vector<Cover>& covers) {
  const Rect& clip = list.batches[batch].clip;
  const Rect scissor{glm::round(clip.min), glm::round(clip.max)};
  const auto triangle = [&](size_t index) {
    return std::array<Vec2, 3>{list.vertices[list.indices[index]].position,
                               list.vertices[list.indices[index + 1]].position,
                               list.vertices[list.indices[index + 2]].position};
  };
  for (const DrawRun& run : runs) {
    if (!run.opaque) continue;
    for (size_t index = run.firstIndex; index + 5 < run.endIndex; index += 3) {
      const auto one = triangle(index), other = triangle(index + 3);
      Rect bounds{one[0], one[0]};
      for (const auto* points : {&one, &other}) {
        for (const Vec2 point : *points) bounds = bounds.Including(point);
      }
      if (bounds.Empty()) continue;
      const auto first = LeftOut(one, bounds), second = LeftOut(other, bounds);
      // Opposite corners left out: the two halves of the rectangle either side of one diagonal.
      if (!first || !second || (*first ^ *second) != 3) continue;
      // Only pixels wholly inside, which any rule for edges paints.
      const Rect pixels = Rect{glm::ceil(bounds.min), glm::floor(bounds.max)}.Intersection(scissor);
      if (pixels.Empty() || pixels.Width() * pixels.Height() < leastArea) continue;
      covers.push_back({batch, pixels});
      index += 3;
    }
  }
}

void UncoveredParts(const Rect& clip, std::span<const Rect> covers, std::vector<Rect>& parts) {
  parts.clear();
  if (!clip.Empty()) parts.push_back(clip);
  std::vector<Rect> cut;
  for (const Rect& cover : covers) {
    cut.clear();
    for (const Rect& part : parts) {
      const Rect over = part.Intersection(cover);
      if (over.Empty()) {
        cut.push_back(part);
        continue;
      }
      // Below and above across the whole part, then left and right beside the cover.
      for (const Rect& piece :
           {Rect{part.min, {part.max.x, over.min.y}}, Rect{{part.min.x, over.max.y}, part.max},
            Rect{{part.min.x, over.min.y}, {over.min.x, over.max.y}},
            Rect{{over.max.x, over.min.y}, {part.max.x, over.max.y}}}) {
        if (!piece.Empty()) cut.push_back(piece);
      }
    }
    std::swap(parts, cut);
  }
}

}  // namespace engine
