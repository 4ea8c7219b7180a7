#pragma once

#include <map>

#include "pack/common.h"

namespace pack {

struct Instrument {
  int program = 0;  ///< General MIDI, from 0.
  double trimDb = 0;

  bool operator==(const Instrument&) const = default;
};

/// A rhythm that repeats: one text to a bar, whose characters share the bar evenly.
using Pattern = std::vector<std::string>;

/// A pattern for each drum, by its MIDI note.
using Groove = std::map<int, Pattern>;

/// The instruments, accompaniment patterns and grooves that scores call by name.
struct Palette {
  std::map<std::string, Instrument> instruments;
  std::map<std::string, Pattern> patterns;
  std::map<std::string, Groove> grooves;
};

/// The blank-separated words of a line, up to a "#" that starts a word.
std::vector<std::string> Words(std::string_view line);

Result<Palette> ParsePalette(const Source& source);

}  // namespace pack
