/*
 * Computes a progress and an opacity for each vertex of a guide line, and writes them into the
 * mesh as vertex colours. Computer4StageLine or SetByColor fills the values, and OnStart later
 * applies them, so values changed after the start do not reach the mesh by themselves.
 */
#include "game/tools/authoring/diy_obj_mesh_colors.h"

#include "game/stage/snake/path_geometry.h"
#include "game/tools/authoring/diy_line_record.h"

namespace game {

void DIYObjMeshColors::OnStart() {
  const auto valueAt = [](bool used, std::span<const float> values, size_t i) {
    // A vertex without a value, or a channel that is switched off, gets 1.
    return used && i < values.size() ? values[i] : 1;
  };
  // Works on a copy, which then replaces the renderer's mesh.
  Mesh mesh = SharedMesh();
  mesh.colors.clear();
  for (size_t i = 0; i < mesh.vertices.size(); ++i) {
    mesh.colors.push_back({valueAt(r_override, color_r, i), 1, 1, valueAt(a_override, a, i)});
  }
  Owner().Get<MeshRenderer>()->SetMesh(std::move(mesh));
}

void DIYObjMeshColors::Computer4StageLine(int startFadeOut) {
  const std::vector<Vec3>& vertices = SharedMesh().vertices;
  const int quads = static_cast<int>(vertices.size() / 4);
  // Needs `lr` to be set and its snake path to be recorded already.
  const float total = Distances(lr->snakePosition4Mesh).back();
  a_override = r_override = true;
  a.assign(vertices.size(), 1);
  color_r.assign(vertices.size(), 1);

  float along = 0;
  for (int k = 0; k < quads; ++k) {
    const float length = glm::distance(vertices[4 * k], vertices[4 * k + 1]);
    a[4 * k] = a[4 * k + 2] = total > 0 ? along / total : 0;
    a[4 * k + 1] = a[4 * k + 3] = total > 0 ? (along + length) / total : 0;
    // The gaps between quads count as progress too, so that it keeps pace with the path.
    along += length + 2 * kGuideGap;
  }
  const int firstFaded = 4 * std::clamp(startFadeOut, 0, quads);
  // Opacity falls from 1 at the first faded vertex to 0 at progress 1: if the fade begins at 0.6,
  // a vertex at 0.8 gets 0.5. When startFadeOut is past the last quad the loop does not run, and
  // nothing is read beyond the end.
  for (int i = firstFaded; i < 4 * quads; ++i) color_r[i] = 1 - InverseLerp(a[firstFaded], 1, a[i]);
}

void DIYObjMeshColors::SetByColor(std::span<const Color> colors) {
  a.clear();
  for (const Color& color : colors) a.push_back(color.a);
}

std::vector<Color> DIYObjMeshColors::getColors() const {
  std::vector<Color> colors;
  for (const float alpha : a) colors.push_back(kWhite.WithAlpha(alpha));
  return colors;
}

void DIYObjMeshColors::CreatePoint4Debug() const {
  int index = 0;
  for (const Vec3& vertex : SharedMesh().vertices) {
    Object::Create(fmt::format("P_{}", index++)).SetPosition(vertex);
  }
}

}  // namespace game
