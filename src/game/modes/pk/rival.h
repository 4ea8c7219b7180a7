#pragma once

#include "game/prelude.h"

namespace game {

class StageController;
class StageManager;

/// The simulated opponent of a PK match.
class Rival final : public Component {
 public:
  int score = 0;

  void Init(std::vector<Handle<StageController>> controllers, Handle<StageManager> manager);
  void StartPlay();
  void OnPlayerDie();
};

}  // namespace game
