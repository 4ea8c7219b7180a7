/*
 * Turns a song's beat onsets into the text of a stage file, and builds and reads back that file's
 * name. SelectTaps makes a list of points in rising time order, AddRevivePoints slips further
 * points between them, and DIYStageText writes one line for each. The order matters: the revive
 * step measures the gaps between neighbouring points, so it needs the finished, sorted taps.
 */
#include "game/modes/diy/diy_stage_file.h"

#include "game/modes/diy/diy_flow.h"

namespace game {
namespace {

using platform::Onset;
using platform::Onsets;

/// Leaves room below for every id that could still be given.
constexpr int kLowestID = -1'000'000'000;
constexpr std::string_view kExtension = ".txt";

constexpr float kQuietEndSeconds = 1;
constexpr float kDiamondSeconds = 20;
constexpr float kDiamondWindowSeconds = 5;
constexpr float kReviveSeconds = 20;
constexpr float kNarrowestReviveGap = 0.4f;
constexpr size_t kMostPointsWithoutRevive = 20;

struct TapRule {
  Onsets::Band Onsets::* band;
  float gap;
  /// What an onset of rank 4 has to exceed.
  float strong;

  // Exceeds stands first because the later terms dereference the optional. Under the first rule a
  // rank 5 onset has to exceed 5, a rank 4 onset 25, and both need more than 0.175 s since the
  // last tap.
  bool Takes(const std::optional<Onset>& onset, float sinceLast) const {
    return Exceeds(onset, 5) && sinceLast > gap &&
           (onset->rank > 4 || (onset->rank == 4 && Exceeds(onset, strong)));
  }
};

constexpr TapRule kTapRules[] = {{&Onsets::all, 0.175f, 25}, {&Onsets::low, 0.2f, 20}};

}  // namespace

std::optional<DIYStageName> DIYStageName::Parse(std::string_view fileName) {
  if (!IsPlainFileName(fileName) || !fileName.ends_with(kExtension)) return std::nullopt;
  const std::string_view stem = fileName.substr(0, fileName.size() - kExtension.size());
  const std::vector<std::string> fields = Split(stem, "_");
  if (fields.size() < 3) return std::nullopt;
  // Unreadable numbers become 0 and -1, which the check below refuses. The song is cut from the
  // stem, not taken from the fields, since it may hold underscores: "-3_9_My_song" skips 2 + 1 + 2
  // characters and gives "My_song".
  const DIYStageName name{ParseInt(fields[0]).value_or(0), ParseInt(fields[1]).value_or(-1),
                          std::string(stem.substr(fields[0].size() + fields[1].size() + 2))};
  const bool sound = kLowestID < name.id && name.id < -1 && name.diamonds >= 0 &&
                     !name.song.empty() && name.FileName() == fileName;
  return sound ? std::optional(name) : std::nullopt;
}

std::string DIYStageName::FileName() const {
  return fmt::format("{}_{}_{}{}", id, diamonds, song, kExtension);
}

int DIYDiamondCount(float length) { return static_cast<int>(length / kDiamondSeconds); }

TimePoints SelectTaps(const Onsets& onsets, int64_t samples, float length) {
  TimePoints points;
  float last = 0;
  float diamondPeriod = kDiamondSeconds;
  for (int frame = 0; frame < onsets.TotalFrames(); ++frame) {
    const float time = static_cast<float>(int64_t{frame} * Onsets::frameSpacing) /
                       static_cast<float>(samples) * length;
    const auto takes = [&](const TapRule& rule) {
      return rule.Takes((onsets.*rule.band)[frame], time - last);
    };
    const bool inSong = time > kQuietEndSeconds && time < length - kQuietEndSeconds;
    if (!inSong || std::ranges::none_of(kTapRules, takes)) continue;
    // A tap at 21 s passes 20 with a remainder of 1, so it gets a diamond and the period becomes
    // 40. If 20 to 25 s has no tap, the period stays at 20 and the next chance is 40 to 45 s.
    const bool diamond =
        time > diamondPeriod && std::fmod(time, diamondPeriod) <= kDiamondWindowSeconds;
    if (diamond) diamondPeriod += kDiamondSeconds;
    points.push_back({.time = time, .input = true, .diamond = diamond});
    last = time;
  }
  return points;
}

void AddRevivePoints(TimePoints& points, float length) {
  if (points.size() <= kMostPointsWithoutRevive) return;
  float due = kReviveSeconds;
  for (size_t i = 0; length > due && i + 2 < points.size(); ++i) {
    const float time = points[i].time, gap = points[i + 1].time - time;
    if (time < due || gap <= kNarrowestReviveGap) continue;
    Log::Info("Create RevivePoint:{}", time);
    // Moves to the slot before the next tap, and the loop's own step then passes the new point.
    // Taps at 21 and 21.6 s get a revive point at 21.3 s, and the next is due from 41.3 s.
    ++i;
    points.insert(points.begin() + static_cast<ptrdiff_t>(i),
                  {.time = time + gap / 2, .revive = true});
    due = points[i].time + kReviveSeconds;
  }
}

std::string DIYStageText(const TimePoints& points) {
  std::string text = "\uFEFF";
  for (const auto& point : points) {
    text += DIYFlow::FloatToString(point.time);
    if (point.input) text += "\tInput";
    if (point.diamond) text += "\tDiamond";
    if (point.revive) text += "\tRevive";
    text += '\n';
  }
  return text;
}

}  // namespace game
