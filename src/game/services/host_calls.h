#pragma once

#include "game/prelude.h"

namespace game {

/// Permissions and the shortcut: what the Facade asks of the system that hosts the game.
class HostCalls {
 public:
  static constexpr std::string_view kStoragePermission = "storage";
  static constexpr std::string_view kNotificationPermission = "notifications";

  bool CheckPermission(std::string_view permission) const;
  /// A desktop has no dialog for this, so the player is told what is missing.
  void RequestPermission(std::string_view permission);

  /// Whether the player's music may be read.
  bool GetWriteStoragePermission() const { return CheckPermission(kStoragePermission); }
  void FetchWriteStoragePermissions() { RequestPermission(kStoragePermission); }
  bool NotificationPermission() const { return CheckPermission(kNotificationPermission); }

  void CreateShortCut();

  /// The game is opened for the first time, and has no shortcut yet.
  bool shortcut = false;
};

}  // namespace game
