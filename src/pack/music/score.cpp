/*
 * Reads a score in two stages. ScoreReader first goes through the lines, gathering header fields,
 * the music of each part, named bands and the order of play. Then AddPassage parses a part's music
 * for each "%%play" line and sets it at the end of the song so far. Because of this split a
 * "%%play" line may stand above the music it names, and the meter that counts is the last one
 * given. ParseScore ties a failure to its source.
 */
#include "pack/music/score.h"

#include <algorithm>
#include <span>

namespace pack {
namespace {

/// Reads a note length such as "3/8" as ticks; 0 when it is none.
int ParseTicks(std::string_view fraction) {
  const auto pieces = Split(fraction, "/");
  const int over = pieces.size() == 2 ? ParseInt(pieces[1]).value_or(0) : 0;
  // Multiplies before dividing, so "3/8" loses nothing to rounding if a whole note's ticks divide
  // by 8. A negative or unreadable number gives 0, which the callers refuse.
  return over > 0 ? std::max(0, ParseInt(pieces[0]).value_or(0)) * kWholeNote / over : 0;
}

/// A pickup sounds over the last bar of the passage before it, whose melody gives way.
void MakeRoomForPickup(Passage& before, const Tune& next) {
  if (next.notes.empty() || next.notes.front().start >= 0) return;
  // The pickup's start is negative. If the passage before is 1000 ticks long and the pickup starts
  // at -100, the cut is at 900: notes from 900 on go, and one that lasts from 800 to 1000 is
  // shortened to 100 ticks.
  const int cut = before.tune.length + next.notes.front().start;
  std::erase_if(before.tune.notes, [&](const Note& note) { return note.start >= cut; });
  for (Note& note : before.tune.notes) note.length = std::min(note.length, cut - note.start);
}

class ScoreReader {
 public:
  explicit ScoreReader(const Palette& palette) : palette_(palette) {}

  Result<Score> Read(std::string_view text) {
    for (const std::string& line : Split(text, "\n")) {
      if (const auto read = ReadLine(Trim(line)); !read) return Failure{read.Reason()};
    }
    for (const auto& [name, direction] : form_) {
      if (const auto added = AddPassage(name, direction); !added) {
        return Failure{fmt::format("part {}: {}", name, added.Reason())};
      }
    }
    if (form_.empty()) return Failure{"has no %%play line"};
    return score_;
  }

 private:
  struct Part {
    std::string music;
    KeySignature key;
  };

  Result<> ReadLine(std::string_view line) {
    if (line.starts_with("%%")) return ReadDirective(Words(line));
    if (line.empty() || line.starts_with('%')) return {};
    // Music may open with a repeat sign, "|:", which would otherwise pass for a field.
    if (line.size() > 2 && line[1] == ':' && line[0] != '|') {
      if (ReadField(line[0], std::string(Trim(line.substr(2))))) return {};
      return Failure{fmt::format("cannot read '{}'", line)};
    }
    Part& part = parts_[partName_];
    // Set again with each line of music, so a part is read in the key in force at its last line.
    part.key = key_;
    part.music += std::string(line) + "\n";
    return {};
  }

  bool ReadField(char letter, const std::string& value) {
    switch (letter) {
      case 'X': return true;
      case 'T': score_.title = value; return true;
      case 'C': score_.composer = value; return true;
      // A name counts as taken once a line of music has been stored under it; going back to such a
      // part is refused.
      case 'P': partName_ = value; return !parts_.contains(value);
      case 'M': score_.meter.bar = ParseTicks(value); return score_.meter.bar > 0;
      case 'L': score_.meter.unit = ParseTicks(value); return score_.meter.unit > 0;
      case 'Q': {
        // "1/4=120" gives the beat from its front and the tempo from its back.
        const auto pieces = Split(value, "=");
        score_.meter.beat = ParseTicks(pieces.front());
        tempo_ = ParseInt(pieces.back()).value_or(0);
        return score_.meter.beat > 0 && tempo_ > 0;
      }
      case 'K': {
        const auto key = ParseKey(value);
        key_ = key.value_or(key_);
        return key.has_value();
      }
      default: return false;
    }
  }

  Result<> ReadDirective(const std::vector<std::string>& words) {
    if (words[0] == "%%loop") {
      score_.loop = true;
      return {};
    }
    if (words[0] == "%%loudness" && ParseFloat(words.back())) {
      score_.loudness = *ParseFloat(words.back());
      return {};
    }
    if (words.size() < 2 || (words[0] != "%%band" && words[0] != "%%play")) {
      return Failure{fmt::format("cannot read the {} line", words[0])};
    }
    Direction direction;
    // The first two words are the directive and the name it defines or plays. A band replaces the
    // whole direction built so far, so it has to come before the settings that alter it: "quiet
    // tempo=90" keeps the tempo, "tempo=90 quiet" does not. Bands must be defined on an earlier
    // line.
    for (const std::string& word : std::span(words).subspan(2)) {
      if (bands_.contains(word)) {
        direction = bands_[word];
      } else if (auto directed = Direct(direction, word, palette_); !directed) {
        return directed;
      }
    }
    if (words[0] == "%%band") {
      bands_[words[1]] = direction;
    } else {
      form_.emplace_back(words[1], direction);
    }
    return {};
  }

  Result<> AddPassage(const std::string& name, const Direction& direction) {
    if (!parts_.contains(name)) return Failure{"is played but not written"};
    const auto tune = ParseTune(parts_[name].music, score_.meter, parts_[name].key);
    if (!tune) return Failure{tune.Reason()};

    const int tempo = direction.tempo > 0 ? direction.tempo : tempo_;
    // Seconds in a beat over ticks in a beat: at 120 beats a minute, half a second is shared among
    // the beat's ticks.
    Passage passage{*tune, direction, 0, 60.0 / tempo / score_.meter.beat};
    if (!score_.passages.empty()) {
      // Length reads the last passage, so this must happen before the new one is pushed and needs
      // at least one there. The pickup's notes keep their negative ticks, which TimeOf places
      // before this start.
      passage.start = score_.Length();
      MakeRoomForPickup(score_.passages.back(), *tune);
    } else if (!tune->notes.empty() && tune->notes.front().start < 0) {
      return Failure{"a song cannot open with a pickup"};
    }
    score_.passages.push_back(std::move(passage));
    return {};
  }

  const Palette& palette_;
  Score score_;
  int tempo_ = 120;
  KeySignature key_{};
  std::string partName_ = "A";
  std::map<std::string, Part> parts_;
  std::map<std::string, Direction> bands_;
  std::vector<std::pair<std::string, Direction>> form_;
};

}  // namespace

Result<Score> ParseScore(const Source& source, const Palette& palette) {
  auto score = ScoreReader(palette).Read(source.text);
  if (!score) return source.Fault(score.Reason());
  return score;
}

}  // namespace pack
