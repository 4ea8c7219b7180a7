#pragma once

#include <string>

#include "game/prelude.h"

namespace game {

/// On a button that leads to the ad-removal offer: notes which panel the player came from.
class PushClickRemoveAdsPanel final : public Component {
 public:
  std::string panel;

 private:
  void OnStart() override;
};

/// Locks the button that it is on once pop-up ads are removed.
class RemoveAdsButton final : public Component {
 public:
  Signal<> onRemovePopAdSuccess;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void Update() override;

  Handle<Button> button;
  bool remove = false;
};

/// Centres an element of the offer's pop-up once the offer has been taken.
class RemovePopupADOffHelper final : public Component {
 public:
  void ResetPositionOnBuySuccess() { resetPosition->SetLocalPosition(Vec3(0)); }

  Handle<Object> resetPosition;
};

}  // namespace game
