#pragma once

#include "game/economy/items/item.h"
#include "game/prelude.h"

namespace game {

/// Rewards that fly to a counter and are added as their pieces land.
class RewardFlights {
 public:
  void OnDidGive_FreeDiamonds(Handle<Object> start, Handle<Object> target, int amount);
  void OnDidGive_FreeSnow(Handle<Object> start, Handle<Object> target, int amount);
  void OnDidGive_FreeRevive(Handle<Object> start, Handle<Object> target, int amount);
  void OnDidGive_FreeEnergy(Handle<Object> start, Handle<Object> target, int amount);

  Handle<Object> AnimElementRect() const;
  Vec3 PlayerItemPanelDiamondPos() const;
  Handle<Object> PlayerItemPanelDiamondImageTransf() const;
  Handle<Object> PlayerItemPanelReviveImageTransf() const;
  Handle<Object> PlayerItemPanelEnergyImageTransf() const;

  /// Remembers a run's reward for `GivenDoubleItem`.
  void PushItemGetData4DoubleReward(ItemGetData data);
  /// Flies twice the remembered amount in, as diamonds.
  void GivenDoubleItem(Handle<Object> startTransf, Handle<Object> targetTransf);
  void ShowDoubleRewardPanel(ItemGetData data);

 private:
  int amountToDouble_ = 0;
};

}  // namespace game
