#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/settings.h"
#include "engine/base/signal.h"
#include "platform/services.h"

namespace platform {
class CurlNetwork;
class DesktopNotifications;
class FolderLock;
class SqliteStore;
}  // namespace platform

namespace app {

/// Fills `platform::Services::Current()` with the desktop's services for as long as it lives. Start
/// it before the first scene, and destroy it after `Loop::Shutdown`.
class DesktopServices : public engine::Tracked {
 public:
  /// Resolves the settings first. A failure's reason is one line for the player.
  static engine::Result<std::unique_ptr<DesktopServices>> Start(const Settings& settings);

  DesktopServices();
  ~DesktopServices();

  /// Overrides what the network interfaces say.
  void SetReachability(platform::Reachability reachability);

  /// Each analytics event, as the analytics SDK gets it.
  engine::Signal<const std::string&, const platform::EventParams&> onEvent;

 private:
  engine::Result<> OpenStore(const Settings& settings);
  void Install(const Settings& settings);
  void AfterFrame();

  std::unique_ptr<platform::FolderLock> lock_;
  std::shared_ptr<platform::SqliteStore> store_;
  std::shared_ptr<platform::CurlNetwork> network_;
  std::shared_ptr<platform::DesktopNotifications> notifications_;
};

}  // namespace app
