#pragma once

#include "game/economy/festival/festival_state.h"
#include "game/economy/items/unlimited_periods.h"
#include "game/economy/items/wallet.h"
#include "game/economy/missions/mission_progress.h"
#include "game/economy/rewards/daily_popups.h"
#include "game/economy/rewards/reward_flights.h"
#include "game/economy/shop/purchases.h"
#include "game/economy/skins/wardrobe.h"
#include "game/economy/unlock/stage_unlocks.h"
#include "game/economy/vip/vip_status.h"
#include "game/economy/wheel/lucky_wheel.h"
#include "game/prelude.h"

namespace game {

/// What currencies, offers and rewards add to the Facade.
class EconomyTopics : public Wallet,
                      public UnlimitedPeriods,
                      public VipStatus,
                      public StageUnlocks,
                      public Wardrobe,
                      public Purchases,
                      public LuckyWheel,
                      public FestivalState,
                      public MissionProgress,
                      public RewardFlights,
                      public DailyPopups {};

}  // namespace game
