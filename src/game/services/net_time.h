#pragma once

#include "game/prelude.h"

namespace game {

/// Whether the device's clock can be trusted for the daily features. The game takes it on trust
/// and asks no time service, so that those features work without a network.
class NetTime final : public Component {
 public:
  /// The first use makes the object.
  static NetTime& Instance();

  static bool Sync() { return true; }
  static bool GetSync() { return true; }
  static bool finished() { return true; }

  /// Whether a check was answered, and whether the clocks agreed.
  Signal<bool, bool> onRequestFinish;

 private:
  static inline Handle<NetTime> ins;
};

}  // namespace game
