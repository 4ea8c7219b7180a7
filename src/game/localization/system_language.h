#pragma once

#include "game/prelude.h"

namespace game {

/// The languages that the game speaks. `Unknown` stands for any other.
enum class SystemLanguage {
  Arabic,
  ChineseSimplified,
  ChineseTraditional,
  English,
  French,
  German,
  Indonesian,
  Italian,
  Japanese,
  Korean,
  Portuguese,
  Russian,
  Spanish,
  Thai,
  Vietnamese,
  Unknown
};

/// Every language but `Unknown`.
std::span<const SystemLanguage> SupportedLanguages();

/// "English", "ChineseSimplified": the name in files, in the profile and as a text key.
std::string LanguageName(SystemLanguage language);
std::optional<SystemLanguage> ParseLanguage(std::string_view name);
/// "en", "zh-CN".
std::string_view LanguageTag(SystemLanguage language);

}  // namespace game
