/*
 * Reports shows and clicks of the result screen's offers and carries out the VIP and lucky wheel
 * ones. Events are told apart by buttonName.
 */
#include "game/stage_ui/result/offer_buttons.h"

#include "game/ads/ads_const.h"
#include "game/ads/ads_event.h"
#include "game/core/events/event_const.h"
#include "game/core/events/event_handler.h"
#include "game/core/shortcuts.h"
#include "game/services/push_event_button.h"

namespace game {

void GameOverPanelPopupBtn::OnCreate() {
  // The name is read at click time, so it may be assigned after the component is created.
  btn().onClick.Add(*this,
                    [this] { PushEventButton::PushEvent("CLICK_207_POPUP_BTN_" + buttonName); });
}

void GameOverPanelPopupBtn::PushShow() const {
  PushEventButton::PushEvent("SHOW_207_POPUP_BTN_" + buttonName);
}

void GameOverPanelPopupBtn::ActiveBtn() { btn().SetInteractable(true); }

void GameOverPanelPopupBtn::ShowVIPPanel() { Game().ShowVipPanel(false, 1, ""); }

void PopButtonLotteryButton::ShowLotteryButon() {
  // Once the day's spins are used up, the panel opens without an ad.
  if (Game().GetLotteryCount1Day() >= Facade::kSpinsPerDay) return Game().ShowLotteryPanel();
  AdsEvent::gameOverPanelPopupBtnLottery = true;
  EventHandler::ExecuteEvent(EventConst::ShowRewardAD, AdsConst::lottery, AdButton::ADLottery, "");
}

}  // namespace game
