#pragma once

#include "game/prelude.h"

namespace game {

/// A developer's overlay with the cloud save's latest state: "pfb_GameCenterStateListener".
class GameCenterStateListener final : public Component {
 public:
  void OnSaveLogUpdate(const std::string& state) { textSaveState->SetText(state); }

  Handle<Text> textSaveState;

 private:
  void OnStart() override;
};

}  // namespace game
