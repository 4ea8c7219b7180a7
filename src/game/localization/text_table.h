#pragma once

#include "game/prelude.h"

namespace game {

/// One language's texts by key.
using TextTable = std::map<std::string, std::string, std::less<>>;

/// Reads a table's XML. The document's first node is its root; of a repeated key the first counts.
Result<TextTable> ParseTextTable(std::string_view xml);

/// `text` with "{0}", "{1}" and so on replaced by the values. Other braces stay as they are.
std::string FillPlaceholders(std::string_view text, std::span<const std::string> values);

template <class... Args>
std::string FormatText(std::string_view text, const Args&... args) {
  return FillPlaceholders(text, std::array<std::string, sizeof...(Args)>{fmt::to_string(args)...});
}

/// Readies Arabic for display: drops the diacritics and writes digits in their Eastern forms.
/// Joining and ordering are left to the text layout; colour tags and placeholders are left alone.
std::string FixArabic(std::string_view text);

}  // namespace game
