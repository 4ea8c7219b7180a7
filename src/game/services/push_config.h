#pragma once

#include "game/prelude.h"

#include "game/localization/system_language.h"

namespace game {

/// The table numbers its sections as the languages are numbered.
using PushLanguage = SystemLanguage;

/// One day's festival reminders in one language.
struct Push {
  std::string amtitle;
  std::string ammessage;
  std::string pmtitle;
  std::string pmmessage;
  std::string language;
  std::string date;
};

/// The table of the festival reminders' texts.
class PushConfig {
 public:
  /// Whatever makes no sense is left out.
  explicit PushConfig(std::string_view dataText);

  /// The entry for that day of the month; null when the generic texts should be used.
  const Push* ForDay(std::string_view languageName, int day) const;

  std::string version;
  std::map<PushLanguage, std::vector<Push>> languagandpush;
  /// The lines of each language's section, as "first+last".
  std::map<PushLanguage, std::string> ids;
};

}  // namespace game
