/*
 * Answers a tap by reporting it, then raising the event that loads the ranking before the one that
 * shows it.
 */
#include "game/economy/festival/chir_fes_rank_tps_panel.h"

#include "game/economy/context.h"

namespace game {

void ChirFesRankTpsPanel::OnClick() {
  Log::Warning("rank");
  Report(FestivalEvent::xmas_click_ranking_gamecenter);
  EventHandler::ExecuteEvent(EventConst::LoadSnowRank);
  EventHandler::ExecuteEvent(EventConst::ShowStageRankByName, 0, "snowflakes");
}

}  // namespace game
