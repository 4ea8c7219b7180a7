/*
 * Builds the layer with the pause button and passes touches on to the game, where an end is
 * delivered only if its beginning was.
 */
#include "game/stage/stage_controller_input_listener.h"

#include "game/core/shortcuts.h"

namespace game {
namespace {

void Build(Object& root) {
  auto& listener = root.Add<StageControllerInputListener>();
  auto screen = kit::Screen(root, kit::order::kHud + 10);
  listener.pauseButton = kit::IconButton(screen, kit::icon::kPause, 104)
                             .Named("PauseButton")
                             .CentreAt(kit::kTopLeft, 96, -99)
                             .WithBackKey()
                             .OnClick(listener, [] {
                               // Update ignores new touches while a control is selected, so the
                               // button must not stay selected after the click.
                               Ui::Select(nullptr);
                               Game().ShowPausePanelAndPasue();
                             });
  // The template starts inactive, so no touch is passed on until the object is switched on.
  root.SetActive(false);
}

const RegisteredTemplate kListener("pfb_StageControllerInputListener", Build);

}  // namespace

void StageControllerInputListener::Update() {
  if (Input::TouchBegan() && !Ui::Selected()) {
    down = true;
    Game().HandleStageInput(Input::TouchPosition());
  } else if (Input::TouchEnded() && down) {
    down = false;
    Game().HandleStageInputEnd();
  }
}

}  // namespace game
