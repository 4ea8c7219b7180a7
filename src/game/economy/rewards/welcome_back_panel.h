#pragma once

#include "game/prelude.h"

namespace game {

class AdsEvent;
class PushEventButton;

/// A small gift of diamonds for a returning player, tripled for an ad. Nothing opens it at present.
class WelcomeBackPanel final : public Component {
 public:
  /// What the ad multiplies the gift by.
  int count = 3;
  int rewardNum = 30;
  Handle<Text> text, totalRewardNumText, rewardNumtText;
  /// Both are on the ad's button.
  Handle<PushEventButton> pushEventButton;
  Handle<AdsEvent> adsEvent;
  Handle<Object> Receive;

  void ToGetADDiamond();
  void ClosePanel();
  void OnGiven() { ClosePanel(); }

 private:
  void OnCreate() override;
};

}  // namespace game
