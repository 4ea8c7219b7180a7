#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/ui/text.h"

namespace kit {

/// What the kit needs of the game, which installs both before it builds a screen.
struct Hooks {
  /// Makes a text follow a localization key. Without it the key itself is shown.
  static inline std::function<void(engine::Text&, const std::string& key)> bindText;
  static inline std::function<void()> playClick;
};

/// What a label says: a localization key, unless made by `Literal`. An empty one binds nothing, for
/// a label that code fills in.
struct Words {
  std::string text;
  bool literal = false;

  Words() = default;
  Words(const char* key) : text(key) {}
  Words(std::string_view key) : text(key) {}
  Words(std::string key) : text(std::move(key)) {}

  void ShowIn(engine::Text& label) const;
};

/// Text that is shown as it stands: a number, a song's name.
Words Literal(std::string text);

}  // namespace kit
