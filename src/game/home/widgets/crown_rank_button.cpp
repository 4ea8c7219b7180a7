/*
 * Keeps the crown button's look and red dot current and opens the matching leaderboard. The dot's
 * state lives in the player data: the `CrownUP` event sets it to 1, `Update` shows it, and a click
 * outside the festival ranking resets it to 0.
 */
#include "game/home/widgets/crown_rank_button.h"

#include "game/core/events/event_const.h"
#include "game/core/events/event_handler.h"
#include "game/core/shortcuts.h"
#include "game/data/player_data.h"
#include "game/services/push_event_button.h"

namespace game {

void CrownRankButton::OnStart() {
  EventHandler::RegisterEvent(EventConst::CrownUP, *this, [] { Profile().SetCrownRankRedDot(1); });
}

void CrownRankButton::Update() {
  const bool festival = Game().ISFest_Open();
  Fest_C->SetActive(festival);
  NoFest_C->SetActive(!festival);
  // While the festival ranking is open the dot stays hidden, but its saved flag is kept.
  redDot->SetActive(Profile().CrownRankRedDot() == 1 && !Game().ISFestRank_Open());
}

void CrownRankButton::OnClick() {
  if (Game().ISFestRank_Open()) {
    PushEventButton::PushEvent("xmas_click_ranking");
    return Game().ShowFestRankPanel();
  }
  Log::Info("CLick");
  // Read before the flag is cleared below, so the events report what the player saw.
  const std::string dotShown = redDot->ActiveSelf() ? "True" : "False";
  PushEventButton::PushEvent(PushEventType::Rank, {{"p", "201_crown_" + dotShown}});
  PushEventButton::PushEvent("RankCrown", {{"r", dotShown}});
  EventHandler::ExecuteEvent(EventConst::ShowStageRankByName, 0, "crown");
  Profile().SetCrownRankRedDot(0);
}

void CrownRankButton::OnclickToRank() {
  EventHandler::ExecuteEvent(EventConst::ShowStageRankByName, 0, "snowflakes");
}

}  // namespace game
