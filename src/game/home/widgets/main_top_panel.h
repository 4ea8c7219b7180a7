#pragma once

#include "game/prelude.h"

namespace game {

/// The pop-up that greets the player once a day during a festival.
class MainTopPanel final : public Component {
 public:
  void OnClickReceive();
  void Close() { Owner().SetActive(false); }
};

}  // namespace game
