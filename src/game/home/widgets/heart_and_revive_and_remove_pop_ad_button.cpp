/*
 * Hands the facade a span of three hours for the item package's expiration time.
 */
#include "game/home/widgets/heart_and_revive_and_remove_pop_ad_button.h"

#include "game/core/shortcuts.h"

namespace game {

void HeartAndReviveAndRemovePopAdButton::ExpirationTimeUp() {
  Game().UpdateItemPackageExpirationTime(TimeSpan::FromHours(3));
}

}  // namespace game
