/*
 * Moves a tapping hand to the figure each time the panel is enabled; a tap then resumes the run
 * and hides the panel. The hand is placed once per enabling and does not follow later movement.
 */
#include "game/stage_ui/continue_where_player_input.h"

#include "game/core/shortcuts.h"
#include "game/stage/line/break_line_stage_controller.h"
#include "game/stage_ui/widgets.h"

namespace game {

void ContinueWherePlayerInput::OnEnable() {
  const StageController* section = Game().stageController().Get();
  // In a Line section the side comes from l_r alone: 1 gives (251, -220) and -1 gives (-251,
  // -220).
  if (const auto* line = dynamic_cast<const BreakLineStageController*>(section)) {
    point->SetLocalPosition(Vec2(251 * line->l_r, -220));
  } else if (section) {
    // The extra -200 puts the hand below the figure. Without a section neither branch runs, and
    // the hand stays where it was.
    const Vec2 figure = Game().cacheMainCamera().WorldToUi(section->Owner().Position());
    point->SetLocalPosition(figure * kPixelsPerUnit + Vec2(0, -200));
  }
}

void ContinueWherePlayerInput::OnPointerClick() {
  Game().Continue();
  Owner().SetActive(false);
}

namespace {

void BuildContinuePanel(Object& root) {
  auto& panel = root.Add<ContinueWherePlayerInput>();
  auto screen = kit::Screen(root, kStartOrder).Hidden();
  screen.Add<kit::Appear>(1.f);
  kit::TapArea(screen).OnClick(panel, &ContinueWherePlayerInput::OnPointerClick);
  panel.point = TappingHand(screen);
  Prompt(screen, "start_tap_to_continue").At(kit::kBottom, 0, 130);
}

const RegisteredTemplate kContinuePanel("pfb_ContinueWherePlayerInputPanel", BuildContinuePanel);

}  // namespace

}  // namespace game
