#pragma once

#include "game/prelude.h"

namespace game {

/// Whether the device's clock can be trusted for the daily features. The game takes it on trust, so
/// that those features work without a network; the time services are asked only on request.
class NetTime final : public Component {
 public:
  using Callback = std::function<void(bool answered, DateTime time)>;

  /// The first use makes the object.
  static NetTime& Instance();

  static bool Sync() { return true; }
  static bool GetSync() { return true; }
  bool finished() const { return !requesting; }
  /// Nothing to forget: no server time is kept between checks.
  static void ClearSyncData() {}

  /// Asks the configured services in turn, until one answers. Without a usable answer the callback
  /// gets the device's time.
  static void GetTime(Callback callback);
  /// Ends a check with what `GetTime` gave: the server's clock decides whether a period is over.
  void FinishCheck(bool answered, DateTime time);

  /// The server's time less the device's, as it was first measured for this profile.
  static inline TimeSpan timeOffset;
  static inline bool timeOffsetInited = false;
  /// Whether a check was answered, and whether the clocks agreed. A listener hears one check.
  Signal<bool, bool> onRequestFinish;

 private:
  Task GetServerTime(Callback callback);

  static inline Handle<NetTime> ins;
  bool requesting = false;
  /// What the last check found; the game trusts the device's clock all the same.
  bool _sync = false;
};

}  // namespace game
