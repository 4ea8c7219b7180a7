/*
 * Starts a backup or restore by raising an event that carries a completion callback, and covers
 * the screen with a waiting panel until that callback runs. Begin and ShowOutcome are the two ends
 * of each job: one shows the panel and the other hides it.
 */
#include "game/data/cloud_save/game_data_update_panel.h"

#include "game/core/shortcuts.h"
#include "game/data/network_failure.h"
#include "game/data/player_data.h"
#include "game/localization/simple_localization.h"

namespace game {
namespace {

constexpr float kSuccessToastSeconds = 3;

void BuildProgressPanel(Object& root) {
  // Built hidden; Begin switches it on.
  const auto screen = kit::Screen(root, kit::order::kLoading).Hidden();
  const auto waiting = kit::Group(screen, "Waiting");
  // Most jobs take a few frames, and are over before there is anything to see.
  waiting.Add<kit::Appear>(1.f, 0.2f, 0.15f);
  kit::Dim(waiting);
  kit::Glow(waiting, kit::kViolet, 700);
  kit::Spinner(waiting, 240);
  kit::Icon(waiting, kit::icon::kCloud, 110);
}

const RegisteredTemplate kProgressPanel("pfb_HandleGameDataProgressPanel", BuildProgressPanel);

}  // namespace

void GameDataUpdatePanel::OnStart() {
  EventHandler::RegisterEvent(EventConst::BtnBackupGameData, *this,
                              &GameDataUpdatePanel::BtnBackupGameData);
  EventHandler::RegisterEvent(EventConst::BtnRestoreGameData, *this,
                              &GameDataUpdatePanel::BtnRestoreGameData);
  // Made once here and reused for every job, so Begin relies on OnStart having run.
  loadingPanel = kProgressPanel.Instantiate();
  loadingPanel->KeepAcrossScenes();
}

void GameDataUpdatePanel::BtnBackupGameData() {
  // The `false` is waitSync: a backup that the player asks for goes ahead even when the cloud data
  // has not been merged yet.
  EventHandler::ExecuteEvent(EventConst::SaveGame, Profile().GenerateUpload(), false,
                             Begin(EventType::Backup));
}

void GameDataUpdatePanel::BtnRestoreGameData() {
  EventHandler::ExecuteEvent(EventConst::LoadSave, Begin(EventType::Restore));
}

std::function<void(bool)> GameDataUpdatePanel::Begin(EventType type) {
  eventType = type;
  loadingPanel->SetActive(true);
  // The callback runs frames later, when the job ends, so it holds a Handle and not a bare `this`.
  return [self = Handle(*this)](bool success) { self->ShowOutcome(success); };
}

void GameDataUpdatePanel::ShowOutcome(bool success) {
  // Hidden before the result is looked at, so that a failure ends the wait too.
  loadingPanel->SetActive(false);
  if (!success) return ShowNetworkFailureToast();
  // Picks the text key by the kind of job that Begin noted last.
  const char* action = eventType == EventType::Restore ? "restore_data" : "backup_data";
  Game().ShowMessagePanel(SimpleLocalization::GetTextFixArabic(action) + " :" +
                              SimpleLocalization::GetTextFixArabic("success"),
                          false, true, kSuccessToastSeconds);
}

}  // namespace game
