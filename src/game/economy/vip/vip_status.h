#pragma once

#include "game/prelude.h"

namespace game {

/// Offers, begins and ends VIP status.
class VipStatus {
 public:
  bool IsVIP() const;

  /// Grants VIP.
  void ShowVIPGETPanel();
  void CloseVipGetPanel();
  /// Ends VIP one queue step later, through the listeners of "CancelSubscription".
  void CancelVIP();
  /// Takes back what the grant gave.
  void CancelVIPUIRefresh();

  /// The day's automatic offer.
  void PopVIPPanel();
  /// `ison` marks an automatic offer; `flag` is the entry that it is reported under.
  void ShowVipPanel(bool ison, int flag, const std::string& btnName);
};

}  // namespace game
