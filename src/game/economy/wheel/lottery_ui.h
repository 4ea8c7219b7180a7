#pragma once

#include "game/prelude.h"

#include "game/economy/wheel/lottery_config.h"

namespace game {

/// Shows one prize and its amount.
class LotteryUI : public Component {
 public:
  /// The pictures "Lottery00" and on, and the templates "pfb_Gift0" and on.
  static constexpr int kPictures = 8;
  static std::string PictureName(int picture) { return fmt::format("Lottery0{}", picture); }

  Lottery lottery;
  Handle<Text> number;
  Handle<Image> showimage;

  virtual void InitUI(const Lottery& prize);
};

/// The prize in a slot of the wheel.
class GiftUI final : public LotteryUI {};

/// Makes a prize's display in a slot. A picture number with no template shows the amount alone.
Handle<GiftUI> MakeSlotDisplay(const Lottery& prize, Object& slot);

}  // namespace game
