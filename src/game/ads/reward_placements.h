#pragma once

#include <vector>

#include "game/ads/ads_manager.h"
#include "game/prelude.h"

namespace game {

/// What each rewarded placement does when its ad is watched or abandoned.
std::vector<AdsManager::RewardCallback> RewardPlacements();

}  // namespace game
