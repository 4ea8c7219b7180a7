#pragma once

#include "game/prelude.h"

namespace game {

class DIYLineRecord;

/// Makes meshes of the paths that the authoring tool records, and writes a mesh as OBJ.
class DIYSnakePathMeshWindow {
 public:
  /// A road with mitred corners. It fades out after the point `fadeIndex`, and fades in unless its
  /// section starts the stage. Empty for fewer than two points.
  static Mesh Generate(const DIYLineRecord& lineRecord, std::span<const Vec2> points,
                       float halfWidth, int fadeIndex, float fadeLen, bool finalController);
  /// A quad for each pair of points. That of a final section's last pair starts straight above the
  /// one before.
  static Mesh GenerateLine(std::span<const Vec2> points, float halfWidth, bool finalController);

  /// Wavefront OBJ, with x mirrored. `logoTriangles` are a second submesh on the same vertices.
  static std::string MeshToString(const Mesh& mesh, std::string_view name,
                                  std::span<const int> logoTriangles = {});
};

}  // namespace game
