#include "game/home/widgets/crown_rank_button.h"

#include "game/core/events/event_const.h"
#include "game/core/events/event_handler.h"
#include "game/core/facade.h"
#include "game/data/player_data.h"
#include "game/services/push_event_button.h"

namespace game {

void CrownRankButton::OnStart() {
  EventHandler::RegisterEvent(EventConst::CrownUP, *this,
                              [] { Facade::Instance().playerData->SetCrownRankRedDot(1); });
}

void CrownRankButton::Update() {
  const Facade& facade = Facade::Instance();
  const bool festival = facade.ISFest_Open();
  Fest_C->SetActive(festival);
  NoFest_C->SetActive(!festival);
  redDot->SetActive(facade.playerData->CrownRankRedDot() == 1 && !facade.ISFestRank_Open());
}

void CrownRankButton::OnClick() {
  Facade& facade = Facade::Instance();
  if (facade.ISFestRank_Open()) {
    PushEventButton::PushEvent("xmas_click_ranking");
    return facade.ShowFestRankPanel();
  }
  Log::Info("CLick");
  const std::string dotShown = redDot->ActiveSelf() ? "True" : "False";
  PushEventButton::PushEvent(PushEventType::Rank, {{"p", "201_crown_" + dotShown}});
  PushEventButton::PushEvent("RankCrown", {{"r", dotShown}});
  EventHandler::ExecuteEvent(EventConst::ShowStageRankByName, 0, "crown");
  facade.playerData->SetCrownRankRedDot(0);
}

void CrownRankButton::OnclickToRank() {
  EventHandler::ExecuteEvent(EventConst::ShowStageRankByName, 0, "snowflakes");
}

}  // namespace game
