#include "game/stage/stage_controller_input_listener.h"

#include "game/core/facade.h"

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
                               Ui::Select(nullptr);
                               Facade::Instance().ShowPausePanelAndPasue();
                             });
  root.SetActive(false);
}

const RegisteredTemplate kListener("pfb_StageControllerInputListener", Build);

}  // namespace

void StageControllerInputListener::Update() {
  if (Input::TouchBegan() && !Ui::Selected()) {
    down = true;
    Facade::Instance().HandleStageInput(Input::TouchPosition());
  } else if (Input::TouchEnded() && down) {
    down = false;
    Facade::Instance().HandleStageInputEnd();
  }
}

}  // namespace game
