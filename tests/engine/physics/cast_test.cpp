/*
 * Checks ray, line and box casts against colliders placed by hand, with distances that can be
 * worked out from the coordinates. No simulation step runs between a change to an object and the
 * next cast, so the casts must see moves and deactivation at once.
 */
#include "support/engine_test.h"

namespace engine {
namespace {

using Casts = support::EngineTest;

Object& Wall(float x) {
  Object& wall = Object::Create("");
  wall.Add<EdgeCollider>(std::vector<Vec2>{{0, -1}, {0, 1}});
  wall.SetPosition(Vec2(x, 0));
  return wall;
}

float DistanceRight(Vec2 from, LayerMask mask = LayerMask::All()) {
  // The direction is three units long on purpose: the distance must come back in world units, not
  // in multiples of it.
  const auto hit = Physics::Raycast(from, {3, 0}, INFINITY, mask);
  return hit ? hit->distance : -1;
}

TEST_F(Casts, FindTheNearestRunningColliderWhereItIsNow) {
  Wall(5).SetLayer("Far");
  Object& near = Wall(2);
  EXPECT_FLOAT_EQ(DistanceRight({0, 0}), 2);
  EXPECT_FLOAT_EQ(DistanceRight({0, 0}, LayerMask::Of({"Far"})), 5);
  EXPECT_FLOAT_EQ(DistanceRight({0, 1.1f}), -1);
  near.SetPosition(Vec2(3, 0));
  EXPECT_FLOAT_EQ(DistanceRight({0, 0}), 3);
  near.SetActive(false);
  EXPECT_FLOAT_EQ(DistanceRight({0, 0}), 5);
  EXPECT_EQ(Physics::Linecast({6, 0}, {4, 0})->normal, Vec2(1, 0));
  EXPECT_FALSE(Physics::Linecast({6, 0}, {5.1f, 0}));
}

TEST_F(Casts, MeetCirclesAndSweepBoxes) {
  Object::Create("").Add<CircleCollider>(0.5f, Vec2(2, 10));
  EXPECT_FLOAT_EQ(DistanceRight({0, 10}), 1.5f);

  Object::Create("").Add<BoxCollider>(Vec2(2, 2), Vec2(4, 0));
  const auto hit = Physics::BoxCast({0, 1.2f}, {1, 1}, {1, 0}, 9);
  ASSERT_TRUE(hit);
  // The target's left face is at x = 3 and the swept box is half a unit to each side, so its
  // centre stops at 2.5. Its underside, at 0.7, is below the target's top at 1.
  EXPECT_EQ(hit->centroid, Vec2(2.5f, 1.2f));
  EXPECT_EQ(hit->normal, Vec2(-1, 0));
  EXPECT_FALSE(Physics::BoxCast({0, 1.6f}, {1, 1}, {1, 0}, 9));
  EXPECT_EQ(Physics::BoxCast({2.8f, 0}, {1, 1}, {-1, 0}, 1)->distance, 0);
}

}  // namespace
}  // namespace engine
