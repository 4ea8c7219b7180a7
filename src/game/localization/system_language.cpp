/*
 * Translates between languages, their names and their tags through one table that is indexed by
 * the enumeration's value.
 */
#include "game/localization/system_language.h"

namespace game {
namespace {

struct Names {
  std::string_view name;
  std::string_view tag;
};

/// In the order of the enumeration.
constexpr Names kNames[] = {{"Arabic", "ar"},
                            {"ChineseSimplified", "zh-CN"},
                            {"ChineseTraditional", "zh-TW"},
                            {"English", "en"},
                            {"French", "fr"},
                            {"German", "de"},
                            {"Indonesian", "id"},
                            {"Italian", "it"},
                            {"Japanese", "ja"},
                            {"Korean", "ko"},
                            {"Portuguese", "pt"},
                            {"Russian", "ru"},
                            {"Spanish", "es"},
                            {"Thai", "th"},
                            {"Vietnamese", "vi"},
                            {"Unknown", "en"}};

constexpr auto kSupported = [] {
  // Unknown comes last, so its value is the number of languages before it: 15, which fill the
  // array with the values 0 to 14. A language added after Unknown would be left out.
  std::array<SystemLanguage, static_cast<size_t>(SystemLanguage::Unknown)> all{};
  for (size_t i = 0; i < all.size(); ++i) all[i] = static_cast<SystemLanguage>(i);
  return all;
}();

}  // namespace

std::span<const SystemLanguage> SupportedLanguages() { return kSupported; }

std::string LanguageName(SystemLanguage language) {
  // The index is not checked, so a new language needs its row at the same place in kNames.
  return std::string(kNames[static_cast<size_t>(language)].name);
}

std::optional<SystemLanguage> ParseLanguage(std::string_view name) {
  // Names must match exactly, so "french" gives nothing. "Unknown" gives nothing either, although
  // LanguageName can return it.
  for (const SystemLanguage language : kSupported) {
    if (LanguageName(language) == name) return language;
  }
  return std::nullopt;
}

std::string_view LanguageTag(SystemLanguage language) {
  return kNames[static_cast<size_t>(language)].tag;
}

}  // namespace game
