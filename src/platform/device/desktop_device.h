#pragma once

#include <string_view>

#include "engine/base/files.h"
#include "platform/device/device.h"

namespace platform {

/// The language of a locale such as "de" or "zh_TW"; "Unknown" for one that the game has no name
/// for.
std::string LanguageOfLocale(std::string_view locale);

/// The picture that stands for the game on the desktop.
engine::Path AppIcon();

/// The text of a desktop entry that starts `program`.
std::string DesktopEntry(const engine::Path& program, const engine::Path& icon);

/// The desktop: the clipboard shares, the browser opens pages and a gamepad vibrates.
class DesktopDevice final : public Device {
 public:
  /// The folders of desktop entries, the user's own first. With none, no shortcut is made.
  DesktopDevice(std::string language, std::vector<engine::Path> applicationFolders)
      : language_(std::move(language)), applicationFolders_(std::move(applicationFolders)) {}

  std::string Language() const override { return language_; }
  std::string Id() const override;
  /// An id is the name of a desktop entry, without ".desktop".
  std::vector<std::string> InstalledApps() const override;
  bool Share(const std::string& title, const std::string& text) override;
  bool OpenPage(const std::string& url) override;
  void CreateShortcut() override;
  void Vibrate(int milliseconds) override;

 private:
  std::string language_;
  std::vector<engine::Path> applicationFolders_;
};

}  // namespace platform
