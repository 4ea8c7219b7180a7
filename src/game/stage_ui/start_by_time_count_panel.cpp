/*
 * Counts down from 3 on screen, then hides itself and starts play; Update does nothing until
 * StartTimeCount is called.
 */
#include "game/stage_ui/start_by_time_count_panel.h"

#include "game/core/shortcuts.h"
#include "game/stage_ui/widgets.h"

namespace game {

void StartByTimeCountPanel::StartTimeCount() {
  timeCount = 3;
  timeCountText->SetText("3");
  playing = true;
}

void StartByTimeCountPanel::Update() {
  if (!playing) return;
  timeCount -= Time::Delta();
  if (timeCount < 0) {
    playing = false;
    Owner().SetActive(false);
    return Game().StartPlay();
  }
  // Shows the second that is still running: 2.4 gives 2 + 1 = 3 and 0.3 gives 1, so 1 stays up
  // until time runs out.
  const std::string number = std::to_string(static_cast<int>(timeCount) + 1);
  // The shown text doubles as the last number, so the punch plays once per change.
  if (number == timeCountText->GetText()) return;
  timeCountText->SetText(number);
  kit::Punch(timeCountText->Owner(), 0.35f);
}

namespace {

void BuildCountdownPanel(Object& root) {
  auto& panel = root.Add<StartByTimeCountPanel>();
  auto screen = kit::Screen(root, kStartOrder).Hidden();
  kit::Blocker(screen);
  auto disc = kit::Panel(screen, kit::kWellStyle).Size(400).At(0, 260);
  disc->style.line = kit::kGold;
  disc->style.lineWidth = 10;
  disc.Add<kit::Appear>();
  panel.timeCountText = kit::Label(disc, {}, 260).Named("Count").Size(340);
}

const RegisteredTemplate kCountdownPanel("pfb_StartByTimeCountPanel", BuildCountdownPanel);

}  // namespace

}  // namespace game
