#pragma once

#include "game/economy/items/item.h"
#include "game/prelude.h"

namespace game {

/// The four currencies, and the one entry through which every reward is granted. Nothing here
/// refuses: whoever spends checks the balance first.
class Wallet {
 public:
  /// The item granted last.
  ItemGetData currentItemGetData;

  /// With `showPanel`, `closeAction` runs when the received panel closes; a VIP sees none, so it
  /// runs at once.
  void GetItem(ItemGetData data, bool showPanel, bool showRewardAdButton = false,
               std::function<void()> closeAction = {});

  void DiamondUP(int value);
  bool CheckBuyWithDiamond(int price) const;

  int Energy() const;
  void EnergyUP(int value);
  /// Every change of the hearts goes through here, since it also drives their refill.
  void UpdateEnergyUIAndSetEnergyReply(int value);
  void UpdateEnergyReplyTimeCountUI();

  void ReviveUP(int value);
  void UpdateReviveNum(int value);
  void UpdateResurrectionAndUI(int value);

  void SnowUP(int value);
  void UpdateSnowNum(int value);
  /// Like `SnowUP`, and posts the new total to the ranking.
  void SnowFlowerAdd(int add);
  void snowfloweradd();
  void SnowChanggeMethod();

  void SetRemovePopAds(bool remove);

  void InitPlayerItemPanel();
  int GetAllCrown() const;
  int GetAllCup() const;
  int GetCrown(int stageID) const;
  int GetProgress(int stageID) const;
  int GetCup(int stageID) const;
  int GetDiamond(int stageID) const;
};

}  // namespace game
