/*
 * Reads chord symbols and finds the pitches that belong to them. Roots and basses are semitones
 * above C, intervals are semitones above the root, and octaves are ignored by comparing modulo 12.
 */
#include "pack/music/chord.h"

#include <algorithm>
#include <map>

namespace pack {
namespace {

// Each has at least three intervals, since the arranger reads the second and third unchecked; "5"
// fills up with the octave.
const std::map<std::string_view, std::vector<int>> kQualities = {
    {"", {0, 4, 7}},        {"m", {0, 3, 7}},        {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
    {"6", {0, 4, 7, 9}},    {"m6", {0, 3, 7, 9}},    {"dim", {0, 3, 6}},   {"m7b5", {0, 3, 6, 10}},
    {"aug", {0, 4, 8}},     {"maj7", {0, 4, 7, 11}}, {"sus4", {0, 5, 7}},  {"add9", {0, 4, 7, 14}},
    {"dim7", {0, 3, 6, 9}}, {"5", {0, 7, 12}},
};

// Cuts the name off the front of `text`: "Bb7" gives 10 and leaves "7".
std::optional<int> TakeNoteName(std::string_view& text) {
  if (text.empty() || text[0] < 'A' || text[0] > 'G') return {};
  const int shift = text.substr(1).starts_with('#') - text.substr(1).starts_with('b');
  const int semitones = SemitonesOf(text[0]) + shift;
  text.remove_prefix(shift == 0 ? 1 : 2);
  return semitones;
}

}  // namespace

int SemitonesOf(char letter) {
  constexpr int kFromA[] = {9, 11, 0, 2, 4, 5, 7};
  return kFromA[letter - 'A'];
}

// The lowest pitch from `lowest` up with that note name: (33, 0) gives 36. The second modulo is
// for negative remainders.
int PitchFrom(int lowest, int semitones) { return lowest + ((semitones - lowest) % 12 + 12) % 12; }

bool Chord::Contains(int pitch) const {
  return std::ranges::any_of(intervals, [&](int step) { return (pitch - root - step) % 12 == 0; });
}

// Cmaj7 from 53 gives 55, 59 and 64, without the root at 60.
std::vector<int> Chord::Voicing(int lowest) const {
  std::vector<int> pitches;
  for (int pitch = lowest; pitch < lowest + 12; ++pitch) {
    // The bass has the root; beside a major seventh it would only rub.
    const bool rubs = (pitch - root) % 12 == 0 && Contains(root + 11);
    if (Contains(pitch) && !rubs) pitches.push_back(pitch);
  }
  return pitches;
}

// "Am7/G" gives root 9, bass 7 and the intervals of "m7". "N.C." is a valid, empty chord, unlike a
// symbol that cannot be read.
std::optional<Chord> ParseChord(std::string_view symbol) {
  if (symbol == "N.C.") return Chord{};
  const auto root = TakeNoteName(symbol);
  const size_t slash = symbol.find('/');
  const auto quality = kQualities.find(symbol.substr(0, slash));
  if (!root || quality == kQualities.end()) return {};
  if (slash == symbol.npos) return Chord{*root, *root, quality->second};

  symbol.remove_prefix(slash + 1);
  const auto bass = TakeNoteName(symbol);
  if (!bass || !symbol.empty()) return {};
  return Chord{*root, *bass, quality->second};
}

}  // namespace pack
