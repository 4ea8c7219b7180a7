#pragma once

#include "game/prelude.h"

namespace game {

/// One day's box of the sign-in week.
class SignInReward final : public Component {
 public:
  /// The unlimited kinds and `RemovePopAd` are counted in hours; a skin's value is its id.
  enum class RewardType {
    Heart,
    Revive,
    Diamond,
    HeartUnlimited,
    ReviveUnlimited,
    RemovePopAd,
    Skin
  };

  struct Reward {
    RewardType type;
    int value;
  };

  /// The first is the one that is previewed.
  std::vector<Reward> RewardList;
  SpriteRef itemIcon;
  Handle<kit::RewardTile> tile;

  bool HoldsSkin() const { return RewardList.front().type == RewardType::Skin; }
  void ChangeState(bool today, bool claimable);
  void GetReward(int mult);
  void EquipSkin();

 private:
  void Grant(const Reward& reward, int mult);
};

}  // namespace game
