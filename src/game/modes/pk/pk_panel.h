#pragma once

#include "game/prelude.h"

namespace game {

/// The PK screen: matching, and the result.
// TODO: everything but the operations that the rest of the game calls.
class PKPanel final : public Component {
 public:
  /// The dot on the PK tab that announces waiting results.
  Handle<Object> red;

  void ShowPanel_GameOverWaitOtherPlayers(int playerScore, int otherPlayerScore);
  void Close();
};

}  // namespace game
