#include "game/stage_ui/pause_panel.h"

#include "game/core/facade.h"
#include "game/services/push_event_button.h"

namespace game {

void PausePanel::OnContinue() {
  PushEventButton::PushEvent(PushEventType::Click_Pause_Continue);
  Owner().SetActive(false);
  Facade::Instance().Continue();
}

void PausePanel::OnQuit() {
  PushEventButton::PushEvent(PushEventType::Click_Pause_Quit);
  Owner().SetActive(false);
  Facade::Instance().Continue();
  Facade::Instance().PlayerDie(false);
}

namespace {

void BuildPausePanel(Object& root) {
  auto& panel = root.Add<PausePanel>();
  auto dialog = kit::Dialog(root, "pause_title");
  dialog.Note("pause_progress");
  panel.progressText = dialog.Figure();
  dialog.PrimaryButton("Continue")
      .Named("ContinueButton")
      .WithIcon(kit::icon::kPlay)
      .WithSpace()
      .WithBackKey()
      .OnClick(panel, &PausePanel::OnContinue);
  dialog.QuietButton("Quit").Named("QuitButton").OnClick(panel, &PausePanel::OnQuit);
  root.SetActive(false);
}

const RegisteredTemplate kPausePanel("pfb_StagePanelPausePanel", BuildPausePanel);

}  // namespace

}  // namespace game
