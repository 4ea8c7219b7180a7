#include "engine/render/covers.h"

#include <algorithm>
#include <array>
#include <limits>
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

/// Fans with more corners than this are left whole: finding the rectangle inside takes time that
/// grows with the square of the corners, and shapes so round are seldom large.
constexpr size_t kMostFanCorners = 200;

/// How many triangles from `index`, before `end`, turn about one corner as a fan does: each one
/// after the first shares that corner and starts along the far edge of the one before.
size_t FanLength(const std::vector<uint32_t>& indices, size_t index, size_t end) {
  size_t count = 1;
  while (index + 3 * count + 2 < end && indices[index + 3 * count] == indices[index] &&
         indices[index + 3 * count + 1] == indices[index + 3 * count - 1]) {
    ++count;
  }
  return count;
}

/// Whether every corner of the outline lies on one side of each of its edges, or on it.
bool Convex(const std::vector<Vec2>& outline) {
  int side = 0;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2 &from = outline[i], &to = outline[(i + 1) % outline.size()];
    for (const Vec2 point : outline) {
      const float turn = Cross(to - from, point - from);
      const int sign = (turn > 0) - (turn < 0);
      if (sign == 0) continue;
      if (side != 0 && sign != side) return false;
      side = sign;
    }
  }
  return side != 0;
}

/// The largest upright rectangle inside a convex outline whose bottom and top lie at the heights
/// of two of its corners. Across a convex shape, the left edge lies furthest right and the right
/// edge furthest left at one end of any span of heights, so the rectangle's sides are found there.
Rect LargestInside(const std::vector<Vec2>& outline) {
  // From left to right across the outline, at the height of each corner.
  std::vector<Vec2> across;
  for (const Vec2 corner : outline) {
    Vec2 span(std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest());
    for (size_t i = 0; i < outline.size(); ++i) {
      const Vec2 &a = outline[i], &b = outline[(i + 1) % outline.size()];
      if (corner.y < std::min(a.y, b.y) || corner.y > std::max(a.y, b.y)) continue;
      if (a.y == b.y) {
        span = {std::min({span.x, a.x, b.x}), std::max({span.y, a.x, b.x})};
      } else {
        const float x = a.x + (corner.y - a.y) * (b.x - a.x) / (b.y - a.y);
        span = {std::min(span.x, x), std::max(span.y, x)};
      }
    }
    across.push_back(span);
  }
  Rect best{};
  float bestArea = 0;
  for (size_t i = 0; i < outline.size(); ++i) {
    for (size_t j = i + 1; j < outline.size(); ++j) {
      const Rect inside{{std::max(across[i].x, across[j].x), std::min(outline[i].y, outline[j].y)},
                        {std::min(across[i].y, across[j].y), std::max(outline[i].y, outline[j].y)}};
      if (inside.Empty() || inside.Width() * inside.Height() <= bestArea) continue;
      best = inside;
      bestArea = inside.Width() * inside.Height();
    }
  }
  return best;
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
  // Only pixels wholly inside, which any rule for edges paints.
  const auto add = [&](size_t firstIndex, size_t endIndex, const Rect& inside) {
    const Rect pixels = Rect{glm::ceil(inside.min), glm::floor(inside.max)}.Intersection(scissor);
    if (pixels.Empty() || pixels.Width() * pixels.Height() < leastArea) return;
    covers.push_back({firstIndex, endIndex, pixels});
  };
  std::vector<Vec2> outline;
  for (const DrawRun& run : runs) {
    if (!run.opaque) continue;
    for (size_t index = run.firstIndex; index + 5 < run.endIndex; index += 3) {
      if (const size_t fan = FanLength(list.indices, index, run.endIndex); fan >= 3) {
        const auto at = [&](size_t i) { return list.vertices[list.indices[i]].position; };
        outline.assign({at(index), at(index + 1)});
        for (size_t t = 0; t < fan; ++t) outline.push_back(at(index + 3 * t + 2));
        Rect bounds{outline[0], outline[0]};
        for (const Vec2 point : outline) bounds = bounds.Including(point);
        if (outline.size() <= kMostFanCorners && bounds.Width() * bounds.Height() >= leastArea &&
            Convex(outline)) {
          add(index, index + 3 * fan, LargestInside(outline));
        }
        index += 3 * (fan - 1);
        continue;
      }
      const auto one = triangle(index), other = triangle(index + 3);
      Rect bounds{one[0], one[0]};
      for (const auto* points : {&one, &other}) {
        for (const Vec2 point : *points) bounds = bounds.Including(point);
      }
      if (bounds.Empty()) continue;
      const auto first = LeftOut(one, bounds), second = LeftOut(other, bounds);
      // Opposite corners left out: the two halves of the rectangle either side of one diagonal.
      if (!first || !second || (*first ^ *second) != 3) continue;
      add(index, index + 6, bounds);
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
