#pragma once

#include "game/prelude.h"

#include "platform/sdk/sdk.h"

namespace game {

using platform::EventParams;

/// The analytics events that wait for one SDK to start. The two lists run side by side.
struct EventQueue {
  void Add(const std::string& name, const EventParams& params);
  /// Sends them in order, and forgets them.
  void Replay(platform::Sdk& sdk);

  std::vector<std::string> eventNameList;
  std::vector<EventParams> parList;
};

}  // namespace game
