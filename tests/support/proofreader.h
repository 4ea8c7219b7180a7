#pragma once

#include "game/localization/system_language.h"

namespace support {

/// Finds what is wrong with the screen as it stands, for a reader of one language.
class Proofreader {
 public:
  explicit Proofreader(game::SystemLanguage language);

  /// One line for each text that cannot be read.
  std::vector<std::string> Faults() const;

 private:
  /// The keys and the English texts that read otherwise in this language.
  std::set<std::string, std::less<>> untranslated_;
};

}  // namespace support
