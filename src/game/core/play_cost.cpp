/*
 * Checks and charges the hearts for a play; the charge is made at once, while the follow-up waits
 * for the deduction animation.
 */
#include "game/core/play_cost.h"

#include "game/core/facade.h"
#include "game/core/ui_manager.h"
#include "game/data/app_const.h"

namespace game {

bool SendToHeartShop(Facade& facade) {
  // Having no energy is not enough; HeartIsExpiration must hold too.
  const bool missing = facade.Energy() <= 0 && facade.HeartIsExpiration();
  if (missing) facade.ShowBuyEnergyPanel();
  return missing;
}

void SpendHeart(Facade& facade, std::function<void()> then) {
  facade.ShowBlockUIRaycastPanel();
  facade.EnergyUP(-AppConst::PlayOnceHeartNum);
  facade.actionQueue.PushNode(facade.uiManager->GetEnergyDeductNode(true, [&facade, then] {
    Guarded(then);
    facade.DisableBlockUIRaycastPanel();
  }));
}

}  // namespace game
