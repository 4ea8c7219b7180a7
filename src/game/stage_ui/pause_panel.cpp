/*
 * Lets the player resume or give up a paused run, and opens the result screen directly in test
 * mode. Each button hides the dialog before it acts on the game.
 */
#include "game/stage_ui/pause_panel.h"

#include "game/core/shortcuts.h"
#include "game/data/player_data.h"
#include "game/services/push_event_button.h"

namespace game {

// Test mode is read at each opening, so a change shows the next time the dialog appears.
void PausePanel::OnEnable() { developerButton->SetActive(Profile().TestMode() == 1); }

void PausePanel::OnClickContinue() {
  PushEventButton::PushEvent(PushEventType::Click_Pause_Continue);
  Owner().SetActive(false);
  Game().Continue();
}

void PausePanel::OnClickQuit() {
  PushEventButton::PushEvent(PushEventType::Click_Pause_Quit);
  Owner().SetActive(false);
  // The run is resumed before it is ended, so PlayerDie does not act on a run that is still
  // paused.
  Game().Continue();
  Game().PlayerDie(false);
}

void TryShowGameOverPanel::ShowGMOver() { Game().ShowGameOverPanel(); }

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
      .OnClick(panel, &PausePanel::OnClickContinue);
  dialog.QuietButton("Quit").Named("QuitButton").OnClick(panel, &PausePanel::OnClickQuit);

  auto result = dialog.TextButton(kit::Literal("GM: result")).Named("GMOver");
  result.OnClick(root, [&root] { root.SetActive(false); })
      .OnClick(result.Add<TryShowGameOverPanel>(), &TryShowGameOverPanel::ShowGMOver);
  panel.developerButton = result;
  // Hidden last, when developerButton is already set; OnEnable needs it at the first opening.
  root.SetActive(false);
}

const RegisteredTemplate kPausePanel("pfb_StagePanelPausePanel", BuildPausePanel);

}  // namespace

}  // namespace game
