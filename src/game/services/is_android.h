#pragma once

#include "game/prelude.h"

namespace game {

/// Hides its object as soon as it starts.
class ISAndroid final : public Component {
 private:
  void OnStart() override { Owner().SetActive(false); }
};

}  // namespace game
