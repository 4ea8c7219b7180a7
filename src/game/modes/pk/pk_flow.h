#pragma once

#include "game/prelude.h"

namespace game {

/// The ways into and out of a PK match.
class PKFlow {
 public:
  void ShowPKPanel();
  void ShowPKNetErrorPanel();
  void ResetPkStagePlayerPanel();
};

}  // namespace game
