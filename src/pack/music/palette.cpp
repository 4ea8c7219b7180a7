/*
 * Reads the palette file line by line into named instruments, patterns and grooves. ParsePalette
 * splits each line with Words and passes it to PaletteReader, which keeps the drum names and the
 * groove being filled from one line to the next. The first line it refuses ends the reading with a
 * fault.
 */
#include "pack/music/palette.h"

#include <algorithm>

namespace pack {
namespace {

// One empty bar or foreign symbol rejects the whole text, so "x.x.||x..." fails.
std::optional<Pattern> ParsePattern(const std::string& text, std::string_view symbols) {
  const Pattern bars = Split(text, "|");
  const bool sound = std::ranges::all_of(bars, [&](const std::string& bar) {
    return !bar.empty() && bar.find_first_not_of(symbols) == bar.npos;
  });
  return sound ? std::optional(bars) : std::nullopt;
}

class PaletteReader {
 public:
  Palette palette;

  bool ReadLine(const std::vector<std::string>& words) {
    const auto is = [&](std::string_view kind, size_t count) {
      return words[0] == kind && words.size() == count;
    };
    if (is("instrument", 4)) {
      const auto program = ParseInt(words[2]);
      const auto trim = ParseFloat(words[3]);
      // The insertion reports false for a name already present, which turns a repeat into an error
      // instead of an overwrite.
      return program && trim && palette.instruments.insert({words[1], {*program, *trim}}).second;
    }
    if (is("drum", 3)) {
      const auto note = ParseInt(words[2]);
      return note && drums_.emplace(words[1], *note).second;
    }
    if (is("pattern", 3)) {
      const auto pattern = ParsePattern(words[2], "12345678x>-.");
      return pattern && palette.patterns.emplace(words[1], *pattern).second;
    }
    if (is("groove", 2)) {
      groove_ = words[1];
      return palette.grooves.emplace(groove_, Groove{}).second;
    }
    // What is left must be a lane such as a drum's name and its hits. It belongs to the latest
    // groove, so that groove and the drum have to be declared above it.
    if (words.size() != 2 || groove_.empty() || !drums_.contains(words[0])) return false;
    const auto lane = ParsePattern(words[1], "Xxo.");
    return lane && palette.grooves[groove_].emplace(drums_[words[0]], *lane).second;
  }

 private:
  std::map<std::string, int> drums_;
  std::string groove_;
};

}  // namespace

std::vector<std::string> Words(std::string_view line) {
  std::vector<std::string> words;
  for (std::string& word : Split(line, " \t\r")) {
    // A "#" inside a word is kept, so "F#m7" stays whole.
    if (word.starts_with('#')) break;
    if (!word.empty()) words.push_back(std::move(word));
  }
  return words;
}

Result<Palette> ParsePalette(const Source& source) {
  PaletteReader reader;
  for (const std::string& line : Split(source.text, "\n")) {
    const auto words = Words(line);
    if (!words.empty() && !reader.ReadLine(words)) {
      return source.Fault(fmt::format("'{}' is malformed or repeats a name", Trim(line)));
    }
  }
  return reader.palette;
}

}  // namespace pack
