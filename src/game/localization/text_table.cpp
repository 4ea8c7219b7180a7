/*
 * Reads a table's XML into a map, fills placeholders, and readies Arabic for display. FixArabic
 * works on decoded characters and copies markup whole, so digits inside a colour tag or
 * placeholder stay as they were.
 */
#include "game/localization/text_table.h"

#include <pugixml.hpp>

namespace game {
namespace {

bool IsArabicDiacritic(char32_t c) { return (c >= 0x064B && c <= 0x0652) || c == 0x0670; }

/// A digit that goes on from a Latin letter or digit belongs to a name such as "MP3".
bool EndsInLatin(std::u32string_view text) {
  // The test for ASCII comes first because isalnum is undefined for values beyond an unsigned
  // char.
  return !text.empty() && text.back() < 0x80 && std::isalnum(static_cast<int>(text.back()));
}

/// The length of the colour tag or the placeholder that `text` begins with, or 0.
size_t MarkupLength(std::u32string_view text) {
  // "{0} left" gives 3 and "<color=red>" gives 11. An opening without its closer gives 0 and is
  // treated as plain text.
  const char32_t closer = text.starts_with(U"<color=") ? U'>' : text.starts_with(U'{') ? U'}' : 0;
  const size_t end = closer ? text.find(closer) : text.npos;
  return end == text.npos ? 0 : end + 1;
}

}  // namespace

Result<TextTable> ParseTextTable(std::string_view xml) {
  // The last option keeps a text made only of spaces, which the default would drop.
  constexpr unsigned kOptions = pugi::parse_default | pugi::parse_declaration |
                                pugi::parse_comments | pugi::parse_ws_pcdata_single;
  pugi::xml_document document;
  const auto parsed = document.load_buffer(xml.data(), xml.size(), kOptions, pugi::encoding_utf8);
  if (!parsed) return Failure{parsed.description()};

  TextTable table;
  for (const pugi::xml_node entry : document.first_child().children()) {
    if (entry.type() != pugi::node_element) continue;
    table.try_emplace(entry.attribute("name").value(), entry.text().get());
  }
  return table;
}

std::string FillPlaceholders(std::string_view text, std::span<const std::string> values) {
  std::string filled;
  for (size_t i = 0; i < text.size(); ++i) {
    const size_t close = text[i] == '{' ? text.find('}', i) : text.npos;
    const auto index =
        close == text.npos ? std::nullopt : ParseInt(text.substr(i + 1, close - i - 1));
    // With the values "3" and "5", "{0} of {1}" becomes "3 of 5"; with "3" alone, "{1}" stays.
    // Inserted values are not searched for placeholders.
    if (index && *index >= 0 && *index < std::ssize(values)) {
      filled += values[*index];
      i = close;
    } else {
      filled += text[i];
    }
  }
  return filled;
}

std::string FixArabic(std::string_view text) {
  const std::u32string decoded = DecodeUtf8(text);
  std::u32string fixed;
  for (std::u32string_view rest = decoded; !rest.empty();) {
    const size_t markup = MarkupLength(rest);
    const char32_t c = rest.front();
    if (markup > 0) {
      fixed += rest.substr(0, markup);
    } else if (c >= U'0' && c <= U'9' && !EndsInLatin(fixed)) {
      fixed += static_cast<char32_t>(U'٠' + (c - U'0'));
    } else if (!IsArabicDiacritic(c)) {
      fixed += c;
    }
    // Removes at least one character each time, so the loop ends.
    rest.remove_prefix(std::max<size_t>(markup, 1));
  }
  return EncodeUtf8(fixed);
}

}  // namespace game
