#pragma once

#include "game/prelude.h"

#include "game/ads/ads_event.h"
#include "game/services/push_event_button.h"

namespace game {

/// Makes a button ask for an ad through `request`, reported under that name.
inline kit::ButtonWidget AsksForAd(kit::ButtonWidget button, PushEventButton::AdButton reportedAs,
                                   void (AdsEvent::*request)()) {
  return button.OnClick(button.Add<AdsEvent>(reportedAs), request);
}

}  // namespace game
