/*
 * Builds geometry data from plain numbers: a parabola recomputed every frame, and vertex colours
 * applied once at start.
 */
#include "game/core/anim/shapes.h"

namespace game {

void Parabola::Update() {
  auto* line = Owner().Get<LineRenderer>();
  if (!line || count <= 0) return;
  std::vector<Vec2> points;
  // The bound is inclusive because `count` segments need count + 1 points: from 0 to 10 in 5
  // segments, x runs 0, 2, 4, 6, 8, 10.
  for (int i = 0; i <= count; ++i) {
    const float x = l + (r - l) / static_cast<float>(count) * static_cast<float>(i);
    points.emplace_back(x, c + a * x * x + b * x);
  }
  line->SetPoints(points);
}

std::vector<Color> ObjMeshColors::Colors() const {
  std::vector<Color> colors;
  // Declared outside the loop, so a vertex beyond the end of color_r keeps the last red that was
  // set.
  Color color = kWhite;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a_override) color.a = a[i];
    if (r_override && i < color_r.size()) color.r = color_r[i];
    colors.push_back(color);
  }
  return colors;
}

void ObjMeshColors::OnStart() {
  auto* renderer = Owner().Get<MeshRenderer>();
  if (!renderer) return;
  Mesh mesh = renderer->GetMesh();
  mesh.colors = Colors();
  renderer->SetMesh(std::move(mesh));
}

}  // namespace game
