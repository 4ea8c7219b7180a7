#pragma once

#include "game/ads/advertising.h"
#include "game/prelude.h"

namespace game {

/// What the adverts add to the Facade.
class AdsTopics : public Advertising {};

}  // namespace game
