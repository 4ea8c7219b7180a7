/*
 * Builds road and line meshes from recorded path points, and writes a mesh out as OBJ text.
 * Generate gives each point a texture coordinate and an alpha by its distance along the path, then
 * hands both to MakeRoad with the traced borders. GenerateLine makes separate strips, and
 * MeshToString works on any mesh that has one uv for each vertex.
 */
#include "game/tools/authoring/diy_snake_path_mesh_window.h"

#include "game/stage/load/strip.h"
#include "game/stage/snake/path_geometry.h"
#include "game/tools/authoring/diy_line_record.h"

namespace game {
namespace {

float Share(float part, float whole) { return whole == 0 ? 0 : part / whole; }

void AppendFaces(std::string& text, std::string_view material, std::span<const int> triangles) {
  text += fmt::format("\nusemtl {}\n", material);
  // Mirroring turns every triangle over, so its corners are listed the other way round.
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    // OBJ counts from 1, and one index serves both position and uv. The triangle 0, 1, 2 becomes
    // 1/1 3/3 2/2.
    text += fmt::format("f {0}/{0} {1}/{1} {2}/{2}\n", triangles[i] + 1, triangles[i + 2] + 1,
                        triangles[i + 1] + 1);
  }
}

}  // namespace

Mesh DIYSnakePathMeshWindow::Generate(const DIYLineRecord& lineRecord, std::span<const Vec2> points,
                                      float halfWidth, int fadeIndex, float fadeLen,
                                      bool finalController) {
  if (points.size() < 2) return {};
  Log::Info("fadeIndex:{}", fadeIndex);
  const std::vector<float> distances = Distances(points);
  std::vector<float> v, alphas;
  for (int i = 0; i < std::ssize(points); ++i) {
    // The coordinate reaches 1 at the last point but one, and the final stretch goes beyond it:
    // distances 0, 4, 10 and 12 give 0, 0.4, 1 and 1.2. With just two points that divisor is 0,
    // and Share makes both 0.
    v.push_back(Share(distances[i], distances[points.size() - 2]));
    // Past fadeIndex, alpha is the distance left over fadeLen: with 2 left and a fadeLen of 4 it
    // is 0.5, and it is 0 at the last point.
    alphas.push_back(i <= fadeIndex ? 1 : Share(distances.back() - distances[i], fadeLen));
  }
  if (!lineRecord.startController) alphas[0] = 0;
  return MakeRoad(TraceBorders(points, halfWidth, finalController), v, alphas);
}

Mesh DIYSnakePathMeshWindow::GenerateLine(std::span<const Vec2> points, float halfWidth,
                                          bool finalController) {
  Mesh mesh = MakeStrips(points, halfWidth);
  std::vector<Vec3>& vertices = mesh.vertices;
  const size_t m = vertices.size();
  // Moving the last quad's start needs a quad before it, hence at least eight vertices.
  if (finalController && m >= 8) {
    // Keeps the length of the gap between the last two quads but turns it straight up. The start
    // of the last quad is then set above the end of the one before, while its far end stays where
    // it was.
    const Vec3 rise(0, glm::distance(vertices[m - 3], vertices[m - 5]), 0);
    vertices[m - 3] = vertices[m - 5] + rise;
    vertices[m - 4] = vertices[m - 6] + rise;
  }
  return mesh;
}

std::string DIYSnakePathMeshWindow::MeshToString(const Mesh& mesh, std::string_view name,
                                                 std::span<const int> logoTriangles) {
  std::string text = fmt::format("mtllib design.mtl\ng {}\n", name);
  // Subtracting from 0, since a plain minus would write "-0".
  for (const Vec3& v : mesh.vertices) text += fmt::format("v {} {} {}\n", 0 - v.x, v.y, v.z);
  text += '\n';
  for (const Vec2& uv : mesh.uv) text += fmt::format("vt {} {}\n", uv.x, uv.y);
  // Both face groups index the one vertex list written above.
  AppendFaces(text, "Material_design", mesh.triangles);
  if (!logoTriangles.empty()) AppendFaces(text, "Material_logo", logoTriangles);
  return text;
}

}  // namespace game
