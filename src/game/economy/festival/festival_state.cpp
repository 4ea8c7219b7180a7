/*
 * Decides from profile values and the UTC clock what is open, and shows two festival panels after
 * reporting it.
 */
#include "game/economy/festival/festival_state.h"

#include "game/economy/context.h"
#include "game/economy/widgets/widgets.h"
#include "game/home/widgets/main_top_panel.h"

namespace game {
namespace {

constexpr int kRankingExtraDays = 7;

// An end time that cannot be parsed counts as already past.
bool BeforeEnd(int extraDays) {
  const auto end = DateTime::Parse(Profile().FestivalEndTime());
  return end && DateTime::UtcNow() < end->AddDays(extraDays);
}

}  // namespace

bool FestivalState::ISFest_Open() const { return Profile().Fest_Open() == "1" && BeforeEnd(0); }
// Goes by the date alone, so the ranking does not need Fest_Open to be "1".
bool FestivalState::ISFestRank_Open() const { return BeforeEnd(kRankingExtraDays); }
bool FestivalState::ISFestTriple_Open() const { return Profile().FestTriple_Open() == "1"; }

void FestivalState::ShowtoppopPanel() {
  Report(FestivalEvent::xmas_show_popup1);
  Profile().SetMainToppop(1);
  SetShown(Panels().toppopPanel, true);
}

void FestivalState::ShowFestTippanel() {
  Report(FestivalEvent::xmas_click_description);
  Panels().festtippanel->SetActive(true);
}

}  // namespace game
