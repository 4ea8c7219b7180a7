/*
 * Records which panel led the player to the ad-removal offer, and locks a button while
 * Game().RemovePopAds() holds.
 */
#include "game/ads/remove_ads.h"

#include "game/core/shortcuts.h"
#include "game/economy/shop/offer_grant_listener.h"

namespace game {

void PushClickRemoveAdsPanel::OnStart() {
  Owner().Get<Button>()->onClick.Add(*this,
                                     [this] { OfferGrantListener::ClickRemoveAdPanel = panel; });
}

void RemoveAdsButton::OnCreate() { button = Owner().Get<Button>(); }

void RemoveAdsButton::OnEnable() {
  if (!Game().RemovePopAds()) return;
  button->SetInteractable(false);
  onRemovePopAdSuccess();
}

void RemoveAdsButton::Update() {
  // Polled each frame, but acts only when the flag differs from `remove`; if the flag goes back,
  // the button is unlocked again without a signal.
  if (Game().RemovePopAds() == remove) return;
  remove = !remove;
  button->SetInteractable(!remove);
  if (remove) onRemovePopAdSuccess();
}

}  // namespace game
