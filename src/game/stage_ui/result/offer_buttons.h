#pragma once

#include <string>

#include "game/prelude.h"

namespace game {

/// One of the result screen's offer buttons, known to the configuration by its name.
class GameOverPanelPopupBtn final : public Component {
 public:
  void PushShow() const;
  void ActiveBtn();
  void ShowVIPPanel();

  std::string buttonName;

 private:
  void OnCreate() override;
  Button& btn() const { return *Owner().Get<Button>(); }
};

/// The offer of a spin of the lucky wheel.
class PopButtonLotteryButton final : public Component {
 public:
  void ShowLotteryButon();
};

}  // namespace game
