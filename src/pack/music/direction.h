#pragma once

#include <optional>

#include "pack/music/palette.h"

namespace pack {

/// The players of the band. The first three follow the melody, the next four the chords.
enum class Role { Lead, Double, Harmony, Pad, Keys, Arp, Bass, Drums };

enum class MapType { Line, Snake };

struct Voice {
  Instrument instrument;
  int octave = 0;
  Pattern pattern = {"x"};
};

/// How a part is played and charted at one place in a song.
struct Direction {
  std::map<Role, Voice> voices;
  Groove groove;
  Groove fill;     ///< Takes over from the groove in the last bar, from its first hit on.
  int tempo = 0;   ///< Beats a minute.
  int key = 0;     ///< Semitones up.
  int force = 0;   ///< Added to every note's velocity.
  int every = 0;   ///< The least distance between taps, in note units; 0 for no taps.
  int bursts = 0;  ///< The most taps in a fast group between those.
  std::optional<MapType> section;  ///< Opens a section of a Mix stage.
  bool crash = false;
  bool ending = false;  ///< The band strikes once and lets it ring.
  bool listen = false;  ///< The song's preview starts here.
};

/// Applies one word of a `%%band` or `%%play` line, such as "bass=upright:walk" or "snake".
Result<> Direct(Direction& direction, const std::string& word, const Palette& palette);

}  // namespace pack
