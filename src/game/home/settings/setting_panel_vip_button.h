#pragma once

#include "game/prelude.h"

namespace game {

/// Words its label by whether the player is a VIP.
class SettingPanelVIPButton final : public Component {
  void OnStart() override;
  void ShowLabel(bool vip);
};

}  // namespace game
