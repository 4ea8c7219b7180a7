/*
 * Parses the music of one part into a Tune with notes and chords on a single line of ticks.
 * BarReader cuts the text into bars as written, ParseTune checks their lengths, PlayOutRepeats
 * copies the repeated bars, and Join moves everything from bar time to tune time and merges ties.
 * Lengths are checked before repeats are played out, so the bar numbers in messages match the
 * written music.
 */
#include "pack/music/tune.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <utility>

namespace pack {
namespace {

constexpr int kMiddleC = 60;

struct WrittenNote : Note {
  // Tied to the note that follows. Join uses this up, and it is lost when the note is stored as a
  // plain Note.
  bool tied = false;
};

struct Bar {
  std::vector<WrittenNote> notes;
  std::vector<ChordChange> chords;
  int length = 0;
  bool opensRepeat = false;
  bool opensFirstEnding = false;
  bool closesRepeat = false;
};

/// Cuts ABC music into bars, as written.
class BarReader {
 public:
  BarReader(std::string_view music, const Meter& meter, const KeySignature& key)
      : rest_(music), meter_(meter), key_(key) {}

  Result<std::vector<Bar>> Read() {
    while (!rest_.empty()) {
      // Kept from before the symbol is read, as a failed read may already have consumed part of
      // it.
      const std::string_view here = rest_.substr(0, std::min<size_t>(rest_.find('\n'), 12));
      if (!ReadSymbol()) {
        return Failure{fmt::format("bar {}: cannot read '{}'", bars_.size(), here)};
      }
    }
    // A closing bar line opens one more bar, which is dropped here. Music without notes or rests
    // ends up with no bars, which ParseTune reports.
    if (bars_.back().length == 0) bars_.pop_back();
    return bars_;
  }

 private:
  bool Take(std::string_view symbol) {
    if (!rest_.starts_with(symbol)) return false;
    rest_.remove_prefix(symbol.size());
    return true;
  }

  int TakeNumber(int otherwise) {
    const size_t digits = std::min(rest_.find_first_not_of("0123456789"), rest_.size());
    const int number = ParseInt(rest_.substr(0, digits)).value_or(otherwise);
    rest_.remove_prefix(digits);
    return number;
  }

  bool ReadSymbol() {
    if (Take(" ") || Take("\n")) return true;
    if (rest_.starts_with('|') || rest_.starts_with(":|")) return ReadBarLine();
    if (Take("\"")) return ReadChordSymbol();
    if (Take("(3")) {
      tripletNotesLeft_ = 3;
    } else if (Take("!tap!")) {
      // Marks wait in next_ until ReadNote takes them, so several can stand before one note.
      next_.mark = TapMark::Tap;
    } else if (Take("!skip!")) {
      next_.mark = TapMark::Skip;
    } else if (Take(".")) {
      next_.staccato = true;
    } else {
      return ReadNote();
    }
    return true;
  }

  bool ReadBarLine() {
    // The colon before the line belongs to the bar just read, and what follows the line to the
    // next one, so ":|:" closes one repeat and opens another. An empty bar is used again, which
    // lets music begin with "|:" without a bar of length 0 in front.
    bars_.back().closesRepeat = Take(":");
    while (Take("|") || Take("]")) {
    }
    if (bars_.back().length > 0) bars_.emplace_back();
    if (Take(":")) bars_.back().opensRepeat = true;
    if (TakeNumber(0) == 1) bars_.back().opensFirstEnding = true;
    accidentals_.clear();
    return true;
  }

  bool ReadChordSymbol() {
    const size_t quote = rest_.find('"');
    const auto chord = ParseChord(rest_.substr(0, quote));
    if (quote == rest_.npos || !chord) return false;
    rest_.remove_prefix(quote + 1);
    // The chord starts at the length read so far, that is, with the next note or rest.
    bars_.back().chords.push_back({bars_.back().length, *chord});
    return true;
  }

  std::optional<int> TakePitch() {
    std::optional<int> accidental;
    while (Take("^")) accidental = accidental.value_or(0) + 1;
    while (Take("_")) accidental = accidental.value_or(0) - 1;
    if (Take("=")) accidental = 0;

    const char letter = rest_.empty() ? ' ' : char(std::toupper(rest_[0]));
    if (letter < 'A' || letter > 'G') return {};
    // Small letters lie an octave above capitals: "C" is 60, "c" is 72 and "c'" is 84.
    int natural = kMiddleC + SemitonesOf(letter) + (letter == rest_[0] ? 0 : 12);
    rest_.remove_prefix(1);
    while (Take("'")) natural += 12;
    while (Take(",")) natural -= 12;

    // An accidental is stored under its natural pitch, octave included, and holds until
    // ReadBarLine clears it. So after "^c" a plain "c" in the same bar is 73 too, while "C" still
    // follows the key.
    if (accidental) accidentals_[natural] = *accidental;
    return natural + (accidentals_.contains(natural) ? accidentals_[natural] : key_[letter - 'A']);
  }

  int TakeLength() {
    // With a unit of 240 ticks, "3/2" gives 360, "/" 120 and "//" 60. The divisor is at least 1,
    // so "/0" does not divide by zero.
    int length = meter_.unit * TakeNumber(1);
    while (Take("/")) length /= std::max(1, TakeNumber(2));
    if (tripletNotesLeft_ > 0) {
      --tripletNotesLeft_;
      length = length * 2 / 3;
    }
    // nextHalves_ is 2 for a full length. After ">" it is 1 for the following note: "A>B" with
    // units of 240 gives 360 and 120, which together still fill 480.
    length = length * std::exchange(nextHalves_, 2) / 2;
    if (Take(">")) {
      nextHalves_ = 1;
      length = length * 3 / 2;
    }
    return length;
  }

  /// A note, a rest, or several notes in square brackets.
  bool ReadNote() {
    std::vector<int> pitches;
    if (!Take("z")) {
      const bool several = Take("[");
      // A single note leaves after one turn; a bracket goes on until "]", and fails if the text
      // runs out first.
      do {
        const auto pitch = TakePitch();
        if (!pitch) return false;
        pitches.push_back(*pitch);
      } while (several && !Take("]"));
    }
    Bar& bar = bars_.back();
    WrittenNote note = std::exchange(next_, {});
    note.start = bar.length;
    note.length = TakeLength();
    note.tied = Take("-");
    // Notes in one bracket share start, length, marks and tie. A rest adds none, but still uses up
    // the marks and moves the bar on.
    for (const int pitch : pitches) {
      note.pitch = pitch;
      bar.notes.push_back(note);
    }
    bar.length += note.length;
    return note.length > 0;
  }

  std::string_view rest_;
  Meter meter_;
  KeySignature key_;
  std::vector<Bar> bars_{1};
  std::map<int, int> accidentals_;
  WrittenNote next_;
  int tripletNotesLeft_ = 0;
  int nextHalves_ = 2;
};

// Plays each repeat twice. Bars A B C D, where A opens the repeat and C is a first ending that
// closes it, come out as A B C A B D: the second time stops before the first ending, or runs
// through the closing bar when there is none. A repeat that is not opened goes back to the end of
// the last one, or to the beginning.
std::vector<Bar> PlayOutRepeats(const std::vector<Bar>& written) {
  std::vector<Bar> played;
  auto from = written.begin();
  for (auto bar = written.begin(); bar != written.end(); ++bar) {
    if (bar->opensRepeat) from = bar;
    played.push_back(*bar);
    if (!bar->closesRepeat) continue;
    played.insert(played.end(), from,
                  std::ranges::find(from, bar + 1, true, &Bar::opensFirstEnding));
    from = bar + 1;
  }
  return played;
}

Tune Join(const std::vector<Bar>& bars, const Meter& meter) {
  Tune tune;
  // A short first bar is a pickup. Starting below zero gives its notes negative ticks and puts the
  // first full bar at 0.
  if (bars.front().length < meter.bar) tune.length = -bars.front().length;
  bool tied = false;
  for (const Bar& bar : bars) {
    for (WrittenNote note : bar.notes) {
      note.start += tune.length;
      // The exchange must run for each note, so it stands first; it also keeps back() from being
      // called before there is a note. A tie to another pitch starts a new note.
      if (std::exchange(tied, note.tied) && tune.notes.back().pitch == note.pitch) {
        tune.notes.back().length += note.length;
      } else {
        tune.notes.push_back(note);
      }
    }
    for (const auto& [start, chord] : bar.chords)
      tune.chords.push_back({tune.length + start, chord});
    tune.length += bar.length;
  }
  return tune;
}

}  // namespace

std::optional<KeySignature> ParseKey(std::string_view name) {
  constexpr std::string_view kFifths = "FCGDAEB";
  const std::map<std::string_view, int> modes = {{"", 0}, {"m", -3}, {"dor", -2}, {"mix", -1}};
  if (name.empty() || kFifths.find(name[0]) == kFifths.npos) return {};
  const int shift = name.substr(1).starts_with('#') - name.substr(1).starts_with('b');
  const auto mode = modes.find(name.substr(shift == 0 ? 1 : 2));
  if (mode == modes.end()) return {};

  // Counts sharps along the circle of fifths, with flats negative: C is 0 and G is 1. "Bbm" is 5 -
  // 7 - 3 = -5, five flats.
  const int sharps = int(kFifths.find(name[0])) - 1 + 7 * shift + mode->second;
  KeySignature key{};
  // Sharps fill the row from F onwards and flats from B backwards, so -1 lowers B alone. The
  // result is indexed by letter from A, as TakePitch expects.
  for (int i = 0; i < 7; ++i) key[kFifths[i] - 'A'] = (i < sharps) - (6 - i < -sharps);
  return key;
}

Result<Tune> ParseTune(std::string_view music, const Meter& meter, const KeySignature& key) {
  const auto bars = BarReader(music, meter, key).Read();
  if (!bars) return Failure{bars.Reason()};
  if (bars->empty()) return Failure{"has no music"};
  for (size_t i = 0; i < bars->size(); ++i) {
    const int length = (*bars)[i].length;
    // A lone short bar is no pickup and is refused.
    const bool pickup = i == 0 && length < meter.bar && bars->size() > 1;
    if (length != meter.bar && !pickup) {
      return Failure{fmt::format("bar {} is {:g} notes long instead of {}", i + 1,
                                 double(length) / meter.unit, meter.bar / meter.unit)};
    }
  }
  return Join(PlayOutRepeats(*bars), meter);
}

}  // namespace pack
