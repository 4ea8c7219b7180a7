#pragma once

#include "game/prelude.h"

namespace game {

/// The home page's way to the wheel. While it is shown it also notices a new day.
class LotteryButton final : public Component {
 public:
  /// The red dot.
  Handle<Object> Image;

  void ShowPanel();

 private:
  void OnStart() override;
  void Update() override;
};

/// Shows how many spins are left today, and hides its object when there are none.
class Lotterycountui final : public Component {
 public:
  Handle<Text> text;

 private:
  void Update() override;
};

}  // namespace game
