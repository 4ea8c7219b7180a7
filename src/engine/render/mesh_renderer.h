#pragma once

#include <memory>
#include <vector>

#include "engine/render/painter.h"
#include "engine/render/renderer.h"

namespace engine {

/// Triangles made at run time. Plain values, so a worker can build one.
struct Mesh {
  std::vector<Vec3> vertices;
  std::vector<Vec2> uv;
  /// A vertex without one is white.
  std::vector<Color> colors;
  std::vector<int> triangles;
};

/// How a mesh is coloured. Register one as a data asset to share it by name.
struct Material {
  enum class Shading {
    /// `color` times the vertex colour.
    Tinted,
    /// Vertex red is the opacity. Vertex alpha is progress along a path, and what lies below
    /// `cutoff` is cut away.
    Cutoff
  };

  Shading shading = Shading::Tinted;
  Color color;
  float cutoff = 0;
  /// The mesh's outline is drawn as a soft line of this width; 0 leaves its edges hard.
  float outlineWidth = 0;
  /// Multiplied by the vertex's opacity, but not by `color`.
  Color outlineColor;
};

/// Draws the part of a mesh that is in view.
class MeshRenderer final : public Renderer {
 public:
  std::shared_ptr<Material> material;

  const Mesh& GetMesh() const { return mesh_; }
  /// Triangles that name a missing vertex are dropped.
  void SetMesh(Mesh mesh);

  Rect Bounds() const override;
  void Draw(Painter& painter) override;

 private:
  void DrawRange(Painter& painter, size_t node, size_t first, size_t count, bool outlines) const;
  Rect MeasureRange(size_t node, size_t first, size_t count);
  void DrawTriangle(Painter& painter, size_t triangle) const;
  void DrawOutline(Painter& painter, size_t triangle) const;
  ColoredPoint Corner(size_t index) const;

  Mesh mesh_;
  /// The bounds of all triangles, of each half, of each quarter and so on, as a heap.
  std::vector<Rect> bounds_;
  /// For each entry of `triangles`: no other triangle shares the edge that starts there.
  std::vector<bool> outline_;
};

}  // namespace engine
