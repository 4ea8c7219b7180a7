#pragma once

#include "game/prelude.h"

namespace game {

/// Grants the package of three hours with unlimited hearts and revives and no pop-up ads.
class HeartAndReviveAndRemovePopAdButton final : public Component {
 public:
  void ExpirationTimeUp();
};

}  // namespace game
