#pragma once

#include <string>

namespace engine {

/// What the desktop around the window offers. Without a window these do nothing and give false.
class Desktop {
 public:
  static bool SetClipboard(const std::string& text);
  static bool OpenUrl(const std::string& url);
  /// Shakes the first gamepad.
  static bool Rumble(int milliseconds);
  /// The user's preferred locale, such as "de" or "zh_TW"; empty when unknown. Needs no window.
  static std::string Locale();
};

}  // namespace engine
