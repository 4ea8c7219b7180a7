#pragma once

#include "game/prelude.h"

#include "game/core/pool/game_object_pool.h"
#include "game/core/queue/action_queue.h"

namespace game {

/// The layer on which rewards fly to their counters. Points are in its own space.
class AnimElementPanel final : public Component {
 public:
  /// The heart that drops from the item bar when one is spent.
  Handle<Image> heart4Deduct;
  std::optional<GameObjectPool> flyDiamondPool;
  float flyDiamondDisperseTime = 0.18f;
  /// Pixels a second.
  float flyDiamondMoveSpeed = 2200;
  /// The scale of the icon that a piece lands on.
  Curve diamondAnimCurve{{0, 1}, {0.4f, 1.3f, ease::OutQuad}, {1, 1, ease::InQuad}};

  /// Each node grants the amount itself, a share as each of its four pieces lands. Diamonds always
  /// fly to the item bar.
  ActionQueue::Node GetFlyDiamondNode(Vec3 targetPos, Vec3 startPos, int diamondCount,
                                      Handle<Object> targetTransf);
  ActionQueue::Node GetFlySnowNode(Vec3 targetPos, Vec3 startPos, int diamondCount,
                                   Handle<Object> targetTransf);
  ActionQueue::Node GetFlyReviveNode(Vec3 targetPos, Vec3 startPos, int diamondCount,
                                     Handle<Object> targetTransf);
  ActionQueue::Node GetFlyEnergyNode(Vec3 targetPos, Vec3 startPos, int diamondCount,
                                     Handle<Object> targetTransf);

  /// Where an object is seen on this layer; the middle for one that is gone.
  Vec3 PointOf(Handle<Object> object) const;

 private:
  struct Flight;

  void OnCreate() override;
  void OnQuit() override;
  ActionQueue::Node FlyNode(const Flight& flight);
  void Pay(int ticket);

  std::optional<GameObjectPool> flySnowPool, flyHeartPool, flyRevivePool;
  /// What each piece in the air will pay, so that closing the game loses none of it.
  std::map<int, std::function<void()>> owed_;
  int piecesMade_ = 0;
};

}  // namespace game
