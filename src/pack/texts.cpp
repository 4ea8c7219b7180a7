/*
 * Reads translation files made of [key] lines followed by "code: text" lines, and writes one XML
 * table for each language. Each file is parsed whole and then checked for missing translations and
 * mismatched placeholders before its texts are gathered with the rest. A text's translations are
 * held by index, in the order of the language list, and that index ties parsing, checking and
 * output together.
 */
#include "pack/texts.h"

#include <algorithm>
#include <set>

namespace pack {
namespace {

struct Language {
  std::string_view code;
  std::string_view name;
};

// English must stay first, because CheckTranslations compares the placeholders of every language
// with those at index 0. The code is what source files use, and the name becomes the output's file
// name.
constexpr std::array<Language, kLanguageCount> kLanguages = {{
    {"en", "English"},
    {"ar", "Arabic"},
    {"de", "German"},
    {"es", "Spanish"},
    {"fr", "French"},
    {"id", "Indonesian"},
    {"it", "Italian"},
    {"ja", "Japanese"},
    {"ko", "Korean"},
    {"pt", "Portuguese"},
    {"ru", "Russian"},
    {"th", "Thai"},
    {"vi", "Vietnamese"},
    {"zh-Hans", "ChineseSimplified"},
    {"zh-Hant", "ChineseTraditional"},
}};

std::string Unescape(std::string_view text) {
  return Replace(Replace(text, "\\n", "\n"), "\\u00A0", "\u00A0");
}

std::string EscapeXml(std::string text) {
  // The ampersand must be replaced first, or the "&" of "&lt;" would itself be escaped. A raw line
  // break inside an attribute is read back as a space by XML parsers, hence its entity.
  constexpr std::pair<std::string_view, std::string_view> kEntities[] = {
      {"&", "&amp;"}, {"<", "&lt;"}, {">", "&gt;"}, {"\"", "&quot;"}, {"\n", "&#10;"}};
  for (const auto& [plain, entity] : kEntities) text = Replace(text, plain, entity);
  return text;
}

// The views point into the given text, which must outlive the set. Being a set, it ignores order
// and repeats: "{0} of {1}" matches "{1}: {0}". A brace that is never closed takes in the rest of
// the text.
std::set<std::string_view> Placeholders(std::string_view text) {
  std::set<std::string_view> found;
  for (size_t open = text.find('{'); open != text.npos; open = text.find('{', open + 1)) {
    const size_t close = text.find('}', open);
    found.insert(text.substr(open, close == text.npos ? close : close - open + 1));
  }
  return found;
}

Result<> CheckTranslations(const Text& text) {
  for (size_t i = 0; i < kLanguageCount; ++i) {
    if (text.translations[i].empty()) {
      return Failure{fmt::format("[{}] has no text for {}", text.key, kLanguages[i].code)};
    }
    if (Placeholders(text.translations[i]) != Placeholders(text.translations[0])) {
      return Failure{fmt::format("[{}] has other placeholders in {} than in en", text.key,
                                 kLanguages[i].code)};
    }
  }
  return {};
}

Result<> ReadLine(std::string_view line, std::vector<Text>& texts) {
  if (line.empty() || line.starts_with('#')) return {};
  if (line.starts_with('[') && line.ends_with(']')) {
    // Opens a new text with empty translations, which the language lines after it fill in.
    texts.push_back({Unescape(line.substr(1, line.size() - 2))});
    return {};
  }
  const size_t colon = line.find(':');
  // Without a colon this searches for the whole line, and the check below rejects the line either
  // way.
  const auto language = std::ranges::find(kLanguages, line.substr(0, colon), &Language::code);
  if (texts.empty() || colon == line.npos || language == kLanguages.end()) {
    return Failure{"expected [key], or a language code and a colon"};
  }
  std::string& translation = texts.back().translations[language - kLanguages.begin()];
  // An empty translation counts as not given yet, so only a second line after a non-empty one is
  // refused.
  if (!translation.empty()) return Failure{fmt::format("{} is given twice", language->code)};
  // Only the first colon separates, so "en: Time: {0}" keeps "Time: {0}". Trimming comes before
  // unescaping, so a line break written as \n at either end survives.
  translation = Unescape(Trim(line.substr(colon + 1)));
  return {};
}

std::vector<Text> GatherTexts(Build& build) {
  std::vector<Text> all;
  // Remembers which file first defined each key. The first definition is kept, and a repeat, even
  // within one file, is reported and dropped.
  std::map<std::string, Path> defined;
  for (const Source& source : build.Sources("text", ".txt")) {
    const auto texts = ParseTexts(source);
    if (!texts) {
      // A file with a fault gives no texts at all, but the remaining files are still read.
      build.Fail(texts.Reason());
      continue;
    }
    for (const Text& text : *texts) {
      const auto [first, fresh] = defined.emplace(text.key, source.path);
      if (fresh) {
        all.push_back(text);
        continue;
      }
      const Failure repeated = source.Fault(
          fmt::format("[{}] is already in content/{}", text.key, first->second.string()));
      build.Fail(repeated.reason);
    }
  }
  return all;
}

}  // namespace

Result<std::vector<Text>> ParseTexts(const Source& source) {
  std::vector<Text> texts;
  int number = 0;
  for (const std::string& line : Split(WithoutByteOrderMark(source.text), "\n")) {
    // Counts blank lines and comments too, so the number matches the one an editor shows.
    ++number;
    if (const auto read = ReadLine(Trim(line), texts); !read) {
      return source.Fault(fmt::format("line {}: {}", number, read.Reason()));
    }
  }
  // Waits until all lines are read, since the languages of a text may come in any order.
  for (const Text& text : texts) {
    if (const auto checked = CheckTranslations(text); !checked) {
      return source.Fault(checked.Reason());
    }
  }
  return texts;
}

std::string TextTable(const std::vector<Text>& texts, size_t language) {
  // The game takes the first node as the root, so there is no declaration.
  std::string xml = "<resources>\n";
  for (const Text& text : texts) {
    xml += fmt::format("  <string name=\"{}\">{}</string>\n", EscapeXml(text.key),
                       EscapeXml(text.translations[language]));
  }
  return xml + "</resources>\n";
}

void AddTexts(Build& build) {
  const std::vector<Text> texts = GatherTexts(build);
  for (size_t i = 0; i < kLanguageCount; ++i) {
    build.AddBytes(fmt::format("data/Localization/{}.xml", kLanguages[i].name),
                   TextTable(texts, i));
  }
}

}  // namespace pack
