#pragma once

#include <array>

#include "pack/music/chord.h"

namespace pack {

/// Ticks to a whole note: enough for triplets of the shortest notes.
constexpr int kWholeNote = 384;

struct Meter {
  int bar = kWholeNote;  ///< All in ticks.
  int beat = kWholeNote / 4;
  int unit = kWholeNote / 8;  ///< The length of a note with no number.
};

/// What the score says about tapping a note, over the chart's own choice.
enum class TapMark { None, Tap, Skip };

struct Note {
  int start = 0;  ///< Negative in a pickup.
  int length = 0;
  int pitch = 0;
  bool staccato = false;
  TapMark mark = TapMark::None;
};

struct ChordChange {
  int start = 0;
  Chord chord;
};

/// One part of a score with its repeats played out: a melody over chords, in whole bars.
struct Tune {
  std::vector<Note> notes;
  std::vector<ChordChange> chords;
  int length = 0;
};

/// The sharps (1) and flats (-1) of the letters A to G.
using KeySignature = std::array<int, 7>;

std::optional<KeySignature> ParseKey(std::string_view name);

/// Reads ABC music. Every bar must be full, but for a pickup at the start.
Result<Tune> ParseTune(std::string_view music, const Meter& meter, const KeySignature& key);

}  // namespace pack
