#pragma once

#include "game/prelude.h"

namespace game {

/// Shares a text, followed by the address of the game's store page.
class ShareButton final : public Component {
 public:
  void ShareBtnPress();

  std::string shareText;
};

}  // namespace game
