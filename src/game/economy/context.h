#pragma once

#include "game/prelude.h"

#include "game/core/shortcuts.h"
#include "game/core/ui_manager.h"
#include "game/data/player_data.h"
#include "game/home/list/home_panel_stage_button_pool.h"
#include "game/home/stage_menu_panel.h"
#include "game/services/push_event_button.h"

namespace game {

// What many operations of the economy reach for.

inline HomePanelStageButtonPool& HomeList() { return *Panels().stageMenuPanel->newHomePanel; }

/// Brings the home page's snowflake counter and red dots up to date.
inline void RefreshFestivalWidgets() {
  HomeList().SnowCount->SetText(std::to_string(Profile().SnowFlower()));
  HomeList().ShowUpdate();
}

using FestivalEvent = PushEventButton::ChristmasEventType;

inline void Report(const PushEventButton::EventName& event, const EventParams& params = {}) {
  PushEventButton::PushEvent(event, params);
}

/// Reports that a button offers an ad.
inline void ReportAdOnOffer(const std::string& place) {
  Report(PushEventType::ad_buttonshow, {{"p", place}});
  Report(PushEventType::ad_shouldshow, {{"p", place}});
}

inline void RequestRewardAd(const std::string& placement, PushEventButton::AdButton button,
                            const std::string& extra = {}) {
  EventHandler::ExecuteEvent(EventConst::ShowRewardAD, placement, button, extra);
}

}  // namespace game
