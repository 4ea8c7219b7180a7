/*
 * Answers casts from one Box2D tree, used purely as an index of bounds. Enabling, moving or
 * reshaping a collider marks it stale, and the next cast puts its world-space pieces in again. The
 * tree proposes candidates, `FirstTouch` decides exactly, and `Search` keeps the nearest.
 * Disabling a collider takes its pieces out at once.
 */
#include "engine/physics/collider.h"

#include <box2d/b2_dynamic_tree.h>

#include "engine/physics/sweep.h"

namespace engine {
namespace {

/// Farther than any stage reaches.
constexpr float kFarthest = 1e5f;

// NaN fails both comparisons, so it is turned away along with infinities and huge values.
bool Finite(Vec2 v) { return std::abs(v.x) < 1e9f && std::abs(v.y) < 1e9f; }
b2Vec2 ToBox2d(Vec2 v) { return {v.x, v.y}; }
b2AABB ToBox2d(const Rect& r) { return {ToBox2d(r.min), ToBox2d(r.max)}; }

}  // namespace

/// Every edge and circle of the running colliders, in a tree. Moves are taken in at the next cast.
class ColliderIndex {
 public:
  static ColliderIndex& Instance() {
    // Never destroyed, so colliders that go during program exit can still reach it.
    [[clang::no_destroy]] static ColliderIndex index;
    return index;
  }

  void MarkStale(Collider& collider) {
    // The flag keeps a collider from being listed twice, however often it moves between casts. One
    // that is not running is skipped; `OnEnable` marks it later.
    if (!collider.Running() || std::exchange(collider.stale_, true)) return;
    // Entries whose collider is gone are dropped just before the list would have to grow, which
    // bounds it even if no cast ever comes.
    if (stale_.size() == stale_.capacity()) std::erase(stale_, nullptr);
    stale_.emplace_back(collider);
  }

  void Remove(Collider& collider) {
    // `pieces_` keeps raw pointers in the freed slots. The tree no longer reports those proxies,
    // so a collider must be removed here before its memory goes.
    for (const int proxy : collider.proxies_) tree_.DestroyProxy(proxy);
    collider.proxies_.clear();
  }

  /// A ray when `half` is zero.
  std::optional<CastHit> Cast(Vec2 from, Vec2 half, Vec2 direction, float distance,
                              LayerMask mask) {
    direction = Normalized(direction);
    // Makes an infinite distance finite, so that the end point can be computed. A NaN distance
    // passes through and fails the negated test below.
    distance = std::min(distance, kFarthest);
    if (!Finite(from) || !(distance >= 0)) return std::nullopt;
    TakeInMoves();

    Search search{*this, {from, half, direction, distance}, mask};
    const Vec2 to = from + direction * distance;
    if (half != Vec2(0)) {
      tree_.Query(&search, ToBox2d(Rect{glm::min(from, to) - half, glm::max(from, to) + half}));
    } else if (glm::distance(from, to) > 0) {
      // Box2D asserts on a ray without length, so one finds nothing.
      tree_.RayCast(&search, {ToBox2d(from), ToBox2d(to), 1});
    }
    return search.nearest;
  }

 private:
  struct Piece {
    Collider* collider;
    Capsule shape;
  };

  struct Search {
    bool QueryCallback(int proxy) {
      const Piece& piece = index.pieces_[proxy];
      if (!mask.Contains(piece.collider->Owner().GetLayer())) return true;
      const auto touch = FirstTouch(sweep, piece.shape);
      // On a tie the piece found first stays. Returning true tells the tree to go on.
      if (!touch || (nearest && nearest->distance <= touch->distance)) return true;
      nearest = {piece.collider, touch->point, touch->normal,
                 sweep.from + sweep.direction * touch->distance, touch->distance};
      return true;
    }

    float RayCastCallback(const b2RayCastInput& input, int proxy) {
      QueryCallback(proxy);
      // The returned fraction shortens the ray for the rest of the search: a hit at 3 on a ray of
      // 10 gives 0.3. A hit at 0 ends it, since nothing can be nearer.
      return nearest ? nearest->distance / sweep.distance : input.maxFraction;
    }

    ColliderIndex& index;
    Sweep sweep;
    LayerMask mask;
    std::optional<CastHit> nearest;
  };

  void TakeInMoves() {
    for (const auto& collider : stale_) {
      if (!collider) continue;
      collider->stale_ = false;
      Remove(*collider);
      if (collider->Running()) Insert(*collider);
    }
    stale_.clear();
  }

  void Insert(Collider& collider) {
    const Affine& world = collider.Owner().ToWorld();
    const auto& points = collider.points_;
    if (collider.radius_ > 0) {
      const Vec2 centre = world.Point(points.front());
      // A circle stays a circle under uneven scale: radius 1 scaled by 2 and 1 becomes radius 2.
      const float scale = std::max(glm::length(world.x), glm::length(world.y));
      return Insert(collider, {centre, centre, collider.radius_ * scale});
    }
    for (size_t i = 1; i < points.size(); ++i) {
      Insert(collider, {world.Point(points[i - 1]), world.Point(points[i]), 0});
    }
  }

  void Insert(Collider& collider, const Capsule& shape) {
    // A piece out of range is left out, and cannot be hit until the collider is marked stale again
    // with usable coordinates.
    if (!Finite(shape.a) || !Finite(shape.b)) return;
    const Rect bounds = Rect{shape.a, shape.a}.Including(shape.b).Grown(shape.radius);
    const int proxy = tree_.CreateProxy(ToBox2d(bounds), nullptr);
    // Box2D reuses the numbers of destroyed proxies, so the slot may exist already and is
    // overwritten.
    if (proxy >= std::ssize(pieces_)) pieces_.resize(proxy + 1);
    pieces_[proxy] = {&collider, shape};
    collider.proxies_.push_back(proxy);
  }

  b2DynamicTree tree_;
  /// By proxy.
  std::vector<Piece> pieces_;
  std::vector<Handle<Collider>> stale_;
};

void Collider::SetShape(std::vector<Vec2> points, float radius) {
  points_ = std::move(points);
  radius_ = radius;
  OnMoved();
}

void Collider::OnEnable() { OnMoved(); }
void Collider::OnDisable() { ColliderIndex::Instance().Remove(*this); }
void Collider::OnMoved() { ColliderIndex::Instance().MarkStale(*this); }

void BoxCollider::SetBox(Vec2 size, Vec2 offset) {
  const auto [min, max] = Rect::Around(offset, size);
  // The first corner comes again at the end to close the chain: five points make four edges.
  SetShape({min, {max.x, min.y}, max, {min.x, max.y}, min});
}

std::optional<CastHit> Physics::Raycast(Vec2 origin, Vec2 direction, float distance,
                                        LayerMask mask) {
  return ColliderIndex::Instance().Cast(origin, {0, 0}, direction, distance, mask);
}

std::optional<CastHit> Physics::Linecast(Vec2 from, Vec2 to, LayerMask mask) {
  const float distance = glm::distance(from, to);
  // Coinciding or NaN ends hit nothing, and the division below never sees zero.
  if (!(distance > 0)) return std::nullopt;
  return Raycast(from, (to - from) / distance, distance, mask);
}

std::optional<CastHit> Physics::BoxCast(Vec2 centre, Vec2 size, Vec2 direction, float distance,
                                        LayerMask mask) {
  return ColliderIndex::Instance().Cast(centre, size / 2.f, direction, distance, mask);
}

}  // namespace engine
