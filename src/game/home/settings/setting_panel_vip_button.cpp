/*
 * Binds the text to one of two localization keys, first by the current VIP state and then as
 * subscription events arrive. The kind of event gives the new state, so the handlers don't ask the
 * game again.
 */
#include "game/home/settings/setting_panel_vip_button.h"

#include "game/core/events/event_const.h"
#include "game/core/events/event_handler.h"
#include "game/core/shortcuts.h"
#include "game/localization/localization_text_v2.h"

namespace game {

void SettingPanelVIPButton::OnStart() {
  ShowLabel(Game().IsVIP());
  EventHandler::RegisterEvent(EventConst::Subscription, *this, [this] { ShowLabel(true); });
  EventHandler::RegisterEvent(EventConst::CancelSubscription, *this, [this] { ShowLabel(false); });
}

void SettingPanelVIPButton::ShowLabel(bool vip) {
  LocalizationTextV2::Bind(*Owner().Get<Text>(), vip ? "welcome_vip" : "free_vip_membership");
}

}  // namespace game
