#pragma once

#include "game/prelude.h"

namespace game {

/// Grants the offers that the player takes, and ends VIP when its period is over. Its template is
/// "pfb_OfferGrantListener".
class OfferGrantListener final : public Component {
 public:
  /// The pop-up from which the player went to the remove-ads offer.
  static inline std::string ClickRemoveAdPanel = "None";

  /// An unknown id grants nothing.
  void OnOfferTaken(const std::string& id);

 private:
  void OnCreate() override;
  Task WatchVipPeriod();
};

}  // namespace game
