#pragma once

#include <optional>

#include "pack/common.h"

namespace pack {

/// What a chord symbol such as "F#m7/E" stands for. Pitches are MIDI note numbers.
struct Chord {
  int root = 0;  ///< Semitones above C, as is `bass`.
  int bass = 0;
  std::vector<int> intervals;  ///< The triad first; empty for "N.C.", which silences the band.

  bool Contains(int pitch) const;
  /// The chord's notes in the octave from `lowest`. Keeping every chord within one octave moves
  /// each voice by the smallest step.
  std::vector<int> Voicing(int lowest) const;
};

/// Semitones above C of a letter from A to G.
int SemitonesOf(char letter);

/// The first pitch from `lowest` up that has the given note name.
int PitchFrom(int lowest, int semitones);

std::optional<Chord> ParseChord(std::string_view symbol);

}  // namespace pack
