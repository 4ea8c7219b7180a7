#pragma once

#include <string>
#include <vector>

namespace platform {

/// The machine that the game runs on.
class Device {
 public:
  virtual ~Device() = default;

  /// The English name of the user's language, such as "German" or "ChineseTraditional". It need
  /// not be one that the game speaks.
  virtual std::string Language() const = 0;
  /// Tells this machine from others, and says nothing about its user.
  virtual std::string Id() const = 0;
  /// The ids of the installed applications.
  virtual std::vector<std::string> InstalledApps() const = 0;

  /// Hands a text to the player, to pass on. False when that could not be done.
  virtual bool Share(const std::string& title, const std::string& text) = 0;
  /// Opens a web page; any other kind of address is refused.
  virtual bool OpenPage(const std::string& url) = 0;
  virtual void CreateShortcut() = 0;
  /// Replaces the vibration under way; 0 ends it.
  virtual void Vibrate(int milliseconds) = 0;
};

}  // namespace platform
