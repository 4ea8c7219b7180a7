/*
 * Turns a score into a list of timed strokes. For each passage a `PassageArranger` goes through
 * the voices and plays melody, harmony, chords or drums by role, all into one shared vector, which
 * `Arrange` sorts by time at the end. Positions are in ticks and pitches in the written key until
 * `Play`, which every stroke passes through, turns them into seconds and adds key, octave and
 * force.
 */
#include "pack/music/arranger.h"

#include <algorithm>

namespace pack {
namespace {

// The octave that each chord player keeps to, so that they stay out of each other's way.
constexpr int kLowestBass = 33;
// These are floors before key and octave are added: `PitchFrom` and `Voicing` pick within the
// twelve semitones from them, so a pad chord lies in 53 to 64.
constexpr int kLowestArp = 50;
constexpr int kLowestPad = 53;
constexpr int kLowestKeys = 56;

constexpr int kKick = 36;
constexpr int kCrash = 49;

// Shaken drums take this many seconds to speak, so they are played early to land on the beat.
const std::map<int, double> kSlowToSpeak = {{70, 0.01}, {83, 0.03}};

// One strike held for four bars; a longer ending strikes again in the fifth.
const Pattern kRingOut = {"x", "-", "-", "-"};

/// A symbol of a pattern, with the "-" that follow it.
struct Step {
  int start;
  int end;
  char symbol;
};

// Divides each bar evenly among its symbols and repeats the pattern, which needs at least one bar,
// to fill the length. Ticks are worked out from the index, so rounding never adds up: 4 symbols in
// 10 ticks start at 0, 2, 5 and 7, and the last ends at 10.
std::vector<Step> Steps(const Pattern& pattern, int barTicks, int length) {
  std::vector<Step> steps;
  for (int bar = 0; bar * barTicks < length; ++bar) {
    const std::string& symbols = pattern[bar % pattern.size()];
    const auto tick = [&](size_t i) { return bar * barTicks + int(i * barTicks / symbols.size()); };
    for (size_t i = 0; i < symbols.size(); ++i) {
      if (symbols[i] == '-' && !steps.empty()) {
        steps.back().end = tick(i + 1);
      } else {
        steps.push_back({tick(i), tick(i + 1), symbols[i]});
      }
    }
  }
  // Rests stay in until now so that a "-" after a "." lengthens the rest and not the note before
  // it. A "-" with nothing before it is silence too.
  std::erase_if(steps, [](const Step& step) { return step.symbol == '.' || step.symbol == '-'; });
  return steps;
}

// For C with F next, the bass is 36, '3' is 40, '5' is 43 and '8' is 48. '4' is the fifth from a
// lower floor, here 31, and '>' is 40, a semitone under the coming F.
int BassPitch(char symbol, const Chord& chord, const Chord& next) {
  const int lowest = PitchFrom(kLowestBass, chord.bass);
  switch (symbol) {
    case '3': return PitchFrom(lowest, chord.root + chord.intervals[1]);
    case '4': return PitchFrom(kLowestBass - 2, chord.root + chord.intervals[2]);
    case '5': return PitchFrom(lowest, chord.root + chord.intervals[2]);
    case '8': return lowest + 12;
    case '>': return PitchFrom(kLowestBass, next.bass) - 1;
    default: return lowest;
  }
}

/// 1, 2 and 3 are the triad from its root; 4 to 8 go on into the octaves above.
int ArpeggioPitch(char symbol, const Chord& chord) {
  // '5' is index 4: the third of the chord, 12 semitones up.
  const int index = symbol == '>' ? 0 : symbol - '1';
  return PitchFrom(kLowestArp, chord.root) + chord.intervals[index % 3] + index / 3 * 12;
}

class PassageArranger {
 public:
  PassageArranger(const Passage& passage, const Meter& meter, std::vector<Stroke>& strokes)
      : passage_(passage), direction_(passage.direction), meter_(meter), strokes_(strokes) {}

  void Arrange() {
    for (const auto& [role, voice] : direction_.voices) {
      switch (role) {
        case Role::Lead:
        case Role::Double: PlayMelody(role); break;
        case Role::Harmony: PlayHarmony(); break;
        case Role::Drums: PlayDrums(); break;
        default: PlayChords(role, direction_.ending ? kRingOut : voice.pattern);
      }
    }
  }

 private:
  // The last chord begun by this tick. Before the first change it is an empty chord, on which the
  // chord players are silent.
  Chord ChordAt(int tick) const {
    Chord current;
    for (const auto& [start, chord] : passage_.tune.chords) {
      if (start <= tick) current = chord;
    }
    return current;
  }

  // Strictly after `tick`, or the passage's end. The search needs the changes in order of start.
  int NextChange(int tick) const {
    const auto& chords = passage_.tune.chords;
    const auto next = std::ranges::upper_bound(chords, tick, {}, &ChordChange::start);
    return next == chords.end() ? passage_.tune.length : next->start;
  }

  /// Players lean on the beat, and most of all on the first of the bar.
  int Accent(int tick) const { return tick % meter_.bar == 0 ? 6 : tick % meter_.beat ? -5 : 0; }

  void Play(Role role, int start, double length, int pitch, int velocity) {
    const Voice& voice = direction_.voices.at(role);
    // A drum's pitch says which drum it is, so it must not be transposed.
    if (role != Role::Drums) pitch += direction_.key + 12 * voice.octave;
    const bool slow = role == Role::Drums && kSlowToSpeak.contains(pitch);
    const double time = std::max(0.0, passage_.TimeOf(start) - (slow ? kSlowToSpeak.at(pitch) : 0));
    strokes_.push_back({role, voice.instrument, time, time + length * passage_.secondsPerTick,
                        pitch, std::clamp(velocity + direction_.force, 1, 127)});
  }

  void PlayNote(Role role, const Note& note, int pitch) {
    // A breath before each note gives the ear an attack to tap to.
    const double held = note.length - std::min(note.length * 0.2, meter_.beat * 0.15);
    // With a beat of 12 ticks, a note of 12 is held for 10.2 and one of 6 for 4.8. Staccato has
    // its own gap.
    Play(role, note.start, note.staccato ? note.length * 0.45 : held, pitch,
         100 + Accent(note.start));
  }

  void PlayMelody(Role role) {
    for (const Note& note : passage_.tune.notes) PlayNote(role, note, note.pitch);
  }

  /// A second voice on the nearest chord note a third or more below; it lets passing notes pass.
  void PlayHarmony() {
    for (const Note& note : passage_.tune.notes) {
      const Chord chord = ChordAt(note.start);
      // This also makes sure that the search below ends: a chord with one matching note has
      // another in every octave down. Over C, 67 gets 64 and 64 gets 60.
      if (!chord.Contains(note.pitch)) continue;
      int pitch = note.pitch - 3;
      while (!chord.Contains(pitch)) --pitch;
      PlayNote(Role::Harmony, note, pitch);
    }
  }

  std::vector<int> Pitches(Role role, char symbol, const Chord& chord, const Chord& next) const {
    if (chord.intervals.empty()) return {};
    if (role == Role::Bass) return {BassPitch(symbol, chord, next)};
    if (symbol != 'x') return {ArpeggioPitch(symbol, chord)};
    return chord.Voicing(role == Role::Pad ? kLowestPad : kLowestKeys);
  }

  void PlayChords(Role role, const Pattern& pattern) {
    for (const Step& step : Steps(pattern, meter_.bar, passage_.tune.length)) {
      // A note held over a change of chord is struck again on the new one.
      for (int start = step.start; start < step.end; start = NextChange(start)) {
        // `NextChange` moves forward only before the passage's end, so no step may reach past it.
        const int end = std::min(step.end, NextChange(start));
        const double held = (end - start) * (role == Role::Pad ? 0.99 : 0.92);
        // Where a chord begins, the bass states its bass note whatever the pattern says, except
        // for an '8'. The chord at `end` is what a '>' leads into.
        const bool changes = start > 0 && NextChange(start - 1) == start;
        const char symbol = role == Role::Bass && changes && step.symbol != '8' ? '1' : step.symbol;
        for (const int pitch : Pitches(role, symbol, ChordAt(start), ChordAt(end))) {
          Play(role, start, held, pitch, (role == Role::Bass ? 98 : 84) + Accent(start));
        }
      }
    }
  }

  void Hit(int drum, int start, char symbol) {
    Play(Role::Drums, start, meter_.beat / 4.0, drum,
         symbol == 'X'   ? 116
         : symbol == 'x' ? 94
                         : 66);
  }

  // The fill goes first because it finds where the groove must give way. In 192 ticks with bars of
  // 48, a fill that first sounds at tick 24 of its bar silences the groove from 168 on, all but
  // the kick.
  void PlayDrums() {
    if (direction_.crash || direction_.ending) Hit(kCrash, 0, 'x');
    if (direction_.ending) return Hit(kKick, 0, 'X');

    const int lastBar = passage_.tune.length - meter_.bar;
    int fillStart = passage_.tune.length;
    for (const auto& [drum, pattern] : direction_.fill) {
      for (const Step& step : Steps(pattern, meter_.bar, meter_.bar)) {
        fillStart = std::min(fillStart, lastBar + step.start);
        Hit(drum, lastBar + step.start, step.symbol);
      }
    }
    for (const auto& [drum, pattern] : direction_.groove) {
      for (const Step& step : Steps(pattern, meter_.bar, passage_.tune.length)) {
        if (step.start < fillStart || drum == kKick) Hit(drum, step.start, step.symbol);
      }
    }
  }

  const Passage& passage_;
  const Direction& direction_;
  const Meter& meter_;
  std::vector<Stroke>& strokes_;
};

}  // namespace

std::vector<Stroke> Arrange(const Score& score) {
  std::vector<Stroke> strokes;
  for (const Passage& passage : score.passages) {
    PassageArranger(passage, score.meter, strokes).Arrange();
  }
  // Strokes arrive voice by voice, not in time order. A stable sort keeps that order among equal
  // starts.
  std::ranges::stable_sort(strokes, {}, &Stroke::start);
  return strokes;
}

}  // namespace pack
