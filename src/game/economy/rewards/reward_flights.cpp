/*
 * Sends rewards flying from one object to a counter, by queuing a node that the animation layer
 * builds. The four giving methods differ only in the builder they pass to `Fly`. The class also
 * hands out the counters' places from the panels, and keeps one amount between
 * `PushItemGetData4DoubleReward` and `GivenDoubleItem`.
 */
#include "game/economy/rewards/reward_flights.h"

#include "game/economy/context.h"
#include "game/economy/rewards/anim_element_panel.h"

namespace game {
namespace {

using NodeBuilder = ActionQueue::Node (AnimElementPanel::*)(Vec3, Vec3, int, Handle<Object>);

void Fly(NodeBuilder build, Handle<Object> start, Handle<Object> target, int amount) {
  AnimElementPanel& layer = *Panels().animElementPanel;
  // The builders are passed the target's point before the start's, the reverse of `Fly`'s own
  // order. Both are `Vec3`, so swapping them would still compile.
  Game().actionQueue.PushNode(
      (layer.*build)(layer.PointOf(target), layer.PointOf(start), amount, target));
}

}  // namespace

void RewardFlights::OnDidGive_FreeDiamonds(Handle<Object> start, Handle<Object> target,
                                           int amount) {
  Fly(&AnimElementPanel::GetFlyDiamondNode, start, target, amount);
}

void RewardFlights::OnDidGive_FreeSnow(Handle<Object> start, Handle<Object> target, int amount) {
  Fly(&AnimElementPanel::GetFlySnowNode, start, target, amount);
}

void RewardFlights::OnDidGive_FreeRevive(Handle<Object> start, Handle<Object> target, int amount) {
  Fly(&AnimElementPanel::GetFlyReviveNode, start, target, amount);
}

void RewardFlights::OnDidGive_FreeEnergy(Handle<Object> start, Handle<Object> target, int amount) {
  Fly(&AnimElementPanel::GetFlyEnergyNode, start, target, amount);
}

Handle<Object> RewardFlights::AnimElementRect() const { return Panels().animElementPanel->Owner(); }

Vec3 RewardFlights::PlayerItemPanelDiamondPos() const {
  return Panels().playerItemPanelDiamondPos();
}

Handle<Object> RewardFlights::PlayerItemPanelDiamondImageTransf() const {
  return Panels().playerItemPanelDiamondImageTransf();
}

Handle<Object> RewardFlights::PlayerItemPanelReviveImageTransf() const {
  return Panels().playerItemPanelReviveTrans();
}

Handle<Object> RewardFlights::PlayerItemPanelEnergyImageTransf() const {
  return Panels().playerItemPanelEnergyTransf();
}

void RewardFlights::PushItemGetData4DoubleReward(ItemGetData data) {
  // The whole item goes to the facade, while only its value is kept here for doubling.
  Game().currentItemGetData = data;
  amountToDouble_ = data.value;
}

void RewardFlights::GivenDoubleItem(Handle<Object> startTransf, Handle<Object> targetTransf) {
  // A remembered 25 sends 50. Until something has been remembered the amount is 0.
  OnDidGive_FreeDiamonds(startTransf, targetTransf, 2 * amountToDouble_);
}

void RewardFlights::ShowDoubleRewardPanel(ItemGetData data) {
  Panels().ShowDoubleRewardPanel(data);
}

}  // namespace game
