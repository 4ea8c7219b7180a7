#pragma once

#include "game/prelude.h"

#include "game/economy/items/item.h"

namespace game {

/// One mission's row: its progress, and the button that claims its bonus.
class Mission : public Component {
 public:
  int targetProssage = 0;
  int nowProssage = 0;
  ItemGetData bonusData;
  bool got = false;
  /// The key that it is stored under.
  std::string MissionName;

  virtual void Init(int prossage, bool collected);
  void UpdateProssage(int value);
  void ProssageUP(int value) { UpdateProssage(nowProssage + value); }
  virtual void OnGotBonusFinish();

 private:
  bool Claimable() const { return !got && nowProssage >= targetProssage; }
  void ShowClaimable();
  void Claim();

  Handle<Slider> slider;
  Handle<Button> getBonusButton;
  Handle<Text> prossageText;
  Handle<Image> bonusIcon_;
  Handle<Text> bonusText_;
};

/// The mission for turning up.
class MissionLoginReward final : public Mission {};

}  // namespace game
