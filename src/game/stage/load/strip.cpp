/*
 * Turns pairs of points into flat quads, with no vertices shared between one pair and the next.
 */
#include "game/stage/load/strip.h"

namespace game {

Mesh MakeStrips(std::span<const Vec2> ends, float halfWidth) {
  Mesh mesh;
  // An unpaired last end gets no strip, though its height still closes the U range; an empty span
  // gives an empty mesh.
  for (size_t i = 0; i + 1 < ends.size(); i += 2) {
    const Vec2 direction = Normalized(ends[i + 1] - ends[i]);
    const Vec2 left = Vec2(-direction.y, direction.x) * halfWidth;
    const int k = static_cast<int>(mesh.vertices.size());
    for (const Vec2& end : {ends[i], ends[i + 1]}) {
      for (const float side : {1.f, -1.f}) {
        const Vec2 vertex = end + left * side;
        mesh.vertices.emplace_back(vertex, 0);
        mesh.uv.emplace_back(InverseLerp(ends.front().y, ends.back().y, vertex.y), side < 0);
      }
    }
    mesh.triangles.insert(mesh.triangles.end(), {k, k + 2, k + 1, k + 3, k + 1, k + 2});
  }
  return mesh;
}

}  // namespace game
