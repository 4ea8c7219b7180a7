#pragma once

#include "game/prelude.h"

#include "game/economy/wheel/lottery_config.h"

namespace game {

/// A wheel prize from the moment its spin starts until it is paid. The profile keeps it beside the
/// spin's count, and forgets it with the same frame's writes that pay it, so that however the
/// game ends in between, the prize is paid once.
class UnreceivedPrize {
 public:
  static void Owe(const Lottery& prize);
  /// Grants the prize `multiple` times over, and owes nothing more.
  static void Pay(const Lottery& prize, int multiple);
  /// Pays what is owed, at its single amount.
  static void PayOwed();
};

}  // namespace game
