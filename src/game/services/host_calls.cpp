/*
 * Answers permission questions from the platform's services and creates the shortcut on request.
 * Storage depends on the music service, notifications on the notification service, and another
 * name counts as not permitted.
 */
#include "game/services/host_calls.h"

#include "game/services/toast.h"
#include "platform/services.h"

namespace game {

using platform::Services;

bool HostCalls::CheckPermission(std::string_view permission) const {
  if (permission == kStoragePermission) return Services::Current().music->Permitted();
  return permission == kNotificationPermission && Services::Current().notifications->Allowed();
}

void HostCalls::RequestPermission(std::string_view permission) {
  if (permission != kStoragePermission || CheckPermission(permission)) return;
  const Path& folder = Services::Current().music->Folder();
  ShowToast(5, "music_folder_missing", folder.empty() ? "--music" : folder.string());
}

void HostCalls::CreateShortCut() {
  Log::Info("CreateShortCut{}", shortcut ? "True" : "False");
  // The flag is cleared as it is read, so a second call creates no second shortcut.
  if (std::exchange(shortcut, false)) Services::Current().device->CreateShortcut();
}

}  // namespace game
