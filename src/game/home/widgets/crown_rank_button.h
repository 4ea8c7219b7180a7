#pragma once

#include "game/prelude.h"

namespace game {

/// Opens the leaderboard of crowns, or that of a festival.
class CrownRankButton final : public Component {
 public:
  Handle<Object> redDot;
  /// Its look during a festival and outside one.
  Handle<Object> Fest_C, NoFest_C;

  void OnClick();
  static void OnclickToRank();

 private:
  void OnStart() override;
  void Update() override;
};

}  // namespace game
