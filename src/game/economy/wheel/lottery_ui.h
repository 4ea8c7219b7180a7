#pragma once

#include "game/prelude.h"

#include "game/economy/wheel/lottery_config.h"

namespace game {

/// Shows one prize and its amount.
class LotteryUI : public Component {
 public:
  /// The pictures "Lottery00" and on, and the templates "pfb_Gift0" and on.
  static constexpr int kPictures = 8;

  Lottery lottery;
  Handle<Text> number;
  Handle<Image> showimage;

  virtual void InitUI(const Lottery& prize);
};

/// The prize in a slot of the wheel.
class GiftUI final : public LotteryUI {};

}  // namespace game
