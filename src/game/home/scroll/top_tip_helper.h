#pragma once

#include "game/prelude.h"

namespace game {

/// The festival's button that leads back to the top of the home page.
class TopTipHelper final : public Component {
 public:
  /// None until the menu has been shown.
  static inline Handle<TopTipHelper> instance;

  void OnorOff(bool open) { Owner().SetActive(open); }
  void OnClick();

 private:
  void OnCreate() override;
  void OnStart() override;
};

}  // namespace game
