#pragma once

#include "game/prelude.h"

namespace game {

/// Whether the seasonal festival and its parts are open.
class FestivalState {
 public:
  bool ISFest_Open() const;
  /// The ranking stays open a week longer.
  bool ISFestRank_Open() const;
  bool ISFestTriple_Open() const;

  void ShowtoppopPanel();
  void ShowFestTippanel();
};

}  // namespace game
