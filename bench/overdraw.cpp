/*
 * Sums the areas of a draw list's triangles, each cut to its batch's clip and to the window, and
 * divides the sum by the window's area. Overlaps count again, so two opaque or transparent quads
 * over the full window give 2.
 */
#include "overdraw.h"

namespace bench {
namespace {

using engine::Rect;
using engine::Vec2;

/// The area of the part of a triangle inside `clip`, which is convex, so one pass per edge of the
/// clip cuts it.
double ClippedArea(std::vector<Vec2> polygon, const Rect& clip) {
  // Keeps the corners inside one edge and adds a point wherever a side crosses it, in order around
  // the polygon, so the result can go straight into the next cut. An emptied polygon stays empty.
  const auto cut = [&](auto inside, auto crossing) {
    std::vector<Vec2> kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
      const Vec2& a = polygon[i];
      const Vec2& b = polygon[(i + 1) % polygon.size()];
      if (inside(a)) kept.push_back(a);
      if (inside(a) != inside(b)) kept.push_back(crossing(a, b));
    }
    polygon = std::move(kept);
  };
  for (int axis = 0; axis < 2; ++axis) {
    for (const bool low : {true, false}) {
      const float edge = low ? clip.min[axis] : clip.max[axis];
      // The division is never by zero: a crossing is asked for only when one end is inside and the
      // other is not.
      cut([&](Vec2 p) { return low ? p[axis] >= edge : p[axis] <= edge; },
          [&](Vec2 a, Vec2 b) { return a + (b - a) * ((edge - a[axis]) / (b[axis] - a[axis])); });
    }
  }
  // The shoelace sum is twice the area, signed by the winding: (0,0), (4,0), (0,3) give 12, hence
  // 6.
  double twice = 0;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec2& a = polygon[i];
    const Vec2& b = polygon[(i + 1) % polygon.size()];
    twice += double(a.x) * b.y - double(b.x) * a.y;
  }
  return std::abs(twice) / 2;
}

}  // namespace

double Overdraw(const engine::DrawList& list, glm::ivec2 size) {
  const Rect window{{0, 0}, Vec2(size)};
  double area = 0;
  for (size_t i = 0; i < list.batches.size(); ++i) {
    const auto& batch = list.batches[i];
    // A batch stores only its first index, so it ends where the next one begins, or at the end of
    // the indices.
    const size_t end =
        i + 1 < list.batches.size() ? list.batches[i + 1].firstIndex : list.indices.size();
    const Rect clip = batch.clip.Intersection(window);
    if (clip.Empty()) continue;
    for (size_t index = batch.firstIndex; index + 2 < end; index += 3) {
      area += ClippedArea({list.vertices[list.indices[index]].position,
                           list.vertices[list.indices[index + 1]].position,
                           list.vertices[list.indices[index + 2]].position},
                          clip);
    }
  }
  return area / (double(size.x) * size.y);
}

}  // namespace bench
