#pragma once

#include <array>

#include "pack/build.h"

namespace pack {

constexpr size_t kLanguageCount = 15;

/// A key and its translations, English first.
struct Text {
  std::string key;
  std::array<std::string, kLanguageCount> translations;
};

/// Reads one topic's file. Every key needs all languages, with the placeholders of the English.
Result<std::vector<Text>> ParseTexts(const Source& source);

/// The XML table of one language.
std::string TextTable(const std::vector<Text>& texts, size_t language);

/// content/text → data/Localization.
void AddTexts(Build& build);

}  // namespace pack
