#pragma once

#include <optional>
#include <vector>

#include "engine/scene/object.h"

namespace engine {

/// A shape that casts can hit while it is running. Shapes are in the object's space.
class Collider : public Component {
 protected:
  /// A chain of edges, or with one point and a radius, a circle.
  void SetShape(std::vector<Vec2> points, float radius = 0);
  const std::vector<Vec2>& Shape() const { return points_; }

 private:
  friend class ColliderIndex;

  void OnEnable() override;
  void OnDisable() override;
  void OnMoved() override;

  std::vector<Vec2> points_;
  float radius_ = 0;
  std::vector<int> proxies_;
  bool stale_ = false;
};

/// An open chain of edges, hit from either side.
class EdgeCollider final : public Collider {
 public:
  explicit EdgeCollider(std::vector<Vec2> points = {}) { SetShape(std::move(points)); }

  const std::vector<Vec2>& Points() const { return Shape(); }
  void SetPoints(std::vector<Vec2> points) { SetShape(std::move(points)); }
};

/// The four sides of a box.
class BoxCollider final : public Collider {
 public:
  explicit BoxCollider(Vec2 size = {1, 1}, Vec2 offset = {0, 0}) { SetBox(size, offset); }

  void SetBox(Vec2 size, Vec2 offset = {0, 0});
};

class CircleCollider final : public Collider {
 public:
  explicit CircleCollider(float radius, Vec2 offset = {0, 0}) { SetShape({offset}, radius); }
};

struct CastHit {
  Handle<Collider> collider;
  Vec2 point;
  /// Faces the caster.
  Vec2 normal;
  /// Where the cast box's centre is at the touch; for a ray, `point`.
  Vec2 centroid;
  float distance;
};

/// Casts give the nearest hit, and see what has moved in this step.
class Physics {
 public:
  /// `distance` may be infinite.
  static std::optional<CastHit> Raycast(Vec2 origin, Vec2 direction, float distance,
                                        LayerMask mask = LayerMask::All());
  static std::optional<CastHit> Linecast(Vec2 from, Vec2 to, LayerMask mask = LayerMask::All());
  /// Sweeps an upright box. One that already overlaps a collider hits it at distance 0.
  static std::optional<CastHit> BoxCast(Vec2 centre, Vec2 size, Vec2 direction, float distance,
                                        LayerMask mask = LayerMask::All());
};

}  // namespace engine
