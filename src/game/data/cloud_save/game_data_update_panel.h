#pragma once

#include "game/prelude.h"

namespace game {

/// Turns the settings' backup and restore buttons into cloud jobs, and tells how they ended.
class GameDataUpdatePanel final : public Component {
 public:
  enum class EventType { Backup, Restore };

  void BtnBackupGameData();
  void BtnRestoreGameData();

  Handle<Object> loadingPanel;
  EventType eventType = EventType::Backup;

 private:
  void OnStart() override;
  /// Shows the waiting panel, and gives the callback that ends the wait.
  std::function<void(bool)> Begin(EventType type);
  void ShowOutcome(bool success);
};

}  // namespace game
