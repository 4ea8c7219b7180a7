#pragma once

#include "game/prelude.h"

#include "game/economy/wheel/lottery_config.h"

namespace game {

/// Hands over the wheel's prize, tripled for an ad where the prize allows it.
class GetGiftPanel final : public Component {
 public:
  /// The amount, and three times it.
  Handle<Text> Type;
  Handle<Text> tripleNumText;
  Handle<Button> receive;
  Handle<Button> triple;
  /// By the prize's picture number, and by its kind.
  std::vector<Handle<Object>> images;
  std::vector<Handle<Object>> icons;
  Lottery newLottery;

  void Show(const Lottery& prize);
  /// Pays once for each `Show`.
  void ReceiveReward(int Multiple);
  void Close();

 private:
  void OnCreate() override;

  bool owed_ = false;
};

}  // namespace game
