#pragma once

#include "game/prelude.h"

#include "game/localization/system_language.h"

namespace game {

/// What is known of the newest version of the game.
struct NewVersionData {
  std::string version;
  /// The lowest version that is not asked to update.
  std::string minversion;
  /// A title and a body, joined by '|'.
  std::map<SystemLanguage, std::string> hints;

  static Result<NewVersionData> Parse(std::string_view json);
};

/// Compares "1.7.2" and the like, part by part. None when a part is not a whole number.
std::optional<std::strong_ordering> CompareVersions(std::string_view a, std::string_view b);

}  // namespace game
