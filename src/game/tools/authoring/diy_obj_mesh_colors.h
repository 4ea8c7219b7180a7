#pragma once

#include "game/prelude.h"

namespace game {

class DIYLineRecord;

/// Keeps a value for each vertex of its object's mesh, and colours the mesh with them at its
/// start: alpha is the progress along the path, and red the opacity.
class DIYObjMeshColors final : public Component {
 public:
  /// For a guide line whose quads each list start, end, start, end. It fades from the quad
  /// `startFadeOut` on.
  void Computer4StageLine(int startFadeOut);
  void SetByColor(std::span<const Color> colors);
  std::vector<Color> getColors() const;
  /// Leaves an empty object at every vertex.
  void CreatePoint4Debug() const;

  bool a_override = true;
  std::vector<float> a;
  bool r_override = false;
  std::vector<float> color_r;
  /// Its snake path gives the length.
  Handle<DIYLineRecord> lr;

 private:
  void OnStart() override;
  const Mesh& SharedMesh() const { return Owner().Get<MeshRenderer>()->GetMesh(); }
};

}  // namespace game
