#pragma once

#include "game/prelude.h"

namespace game {

/// Asks the configured geolocation service which country the player is in.
class IPTool final : public Component {
 public:
  using Callback = std::function<void(bool ok, const std::string& code)>;

  static IPTool& Instance();

  /// The code is "null" when there is no answer. An answer that cannot be read is only logged.
  void GetCountryCode(Callback callback);
};

}  // namespace game
