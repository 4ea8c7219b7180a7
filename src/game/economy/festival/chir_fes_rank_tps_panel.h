#pragma once

#include "game/prelude.h"

namespace game {

/// Leads to the snowflake leaderboard.
class ChirFesRankTpsPanel final : public Component {
 public:
  void OnClick();
};

}  // namespace game
