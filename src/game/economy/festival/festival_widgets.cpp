/*
 * Opens the festival dialogs from the home page, lights the red dots when something can be taken,
 * and hides festival objects when the festival is not open.
 */
#include "game/economy/festival/festival_widgets.h"

#include "game/economy/context.h"
#include "game/economy/festival/buy_gift_panel.h"
#include "game/economy/festival/daily_task_panel.h"
#include "game/economy/festival/festival_store.h"

namespace game {
namespace {

// Only ever hides: an object switched off here is not switched on again by a later call.
void HideOutsideFestival(Object& object) {
  if (!Game().ISFest_Open()) object.SetActive(false);
}

}  // namespace

void DailyTaskButton::OnClick() {
  Report(FestivalEvent::xmas_click_request);
  Panels().mDailyTaskPanel->Show();
}

void DailyTaskButton::OnDataUpdate() {
  redDot->SetActive(DayTaskStoreData::CanHasGet());
  HideOutsideFestival(Owner());
}

void BuyGiftButton::OnClick() {
  Report(FestivalEvent::xmas_click_gift);
  Panels().mBuyGiftPanel->Show();
}

void BuyGiftButton::OnDataUpdate() {
  redDot->SetActive(GiftStoreData::CanHasGet());
  HideOutsideFestival(Owner());
}

void SnowBarButton::OnDataUpdate() { HideOutsideFestival(Owner()); }

void UIFestOpen::OnStart() { HideOutsideFestival(Owner()); }

}  // namespace game
