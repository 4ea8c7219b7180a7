/*
 * Chooses which melody notes become taps. Notes are gathered from the passages, sorted by strength
 * and offered one at a time to a list kept in time order, where each stays only if the spacing and
 * grouping rules still hold. A second pass then fills in bursts where a passage allows them.
 */
#include "pack/stages/taps.h"

#include <algorithm>
#include <cmath>

namespace pack {
namespace {

constexpr double kShortestGap = 0.22;
// Between these two, whether taps are grouped depends on where the figure happens to be.
constexpr double kLongestGroupedGap = 0.29;
constexpr double kShortestUngroupedGap = 0.34;
// A group's bars are laid end to end, so they sit on the taps only if the gaps are even.
constexpr double kGroupUnevenness = 0.02;
constexpr size_t kLongestGroup = 16;
constexpr int kBarsPerPhrase = 4;
// Lets a gap equal to the requested spacing pass despite floating-point error.
constexpr double kRounding = 1e-6;

struct Candidate : Tap {
  double spacing;  ///< The distance that its passage asks for.
  size_t bursts;
  bool marked;
};

// Lower is stronger. With a bar of 384 and a beat of 96, tick 0 gives 0, 384 gives 1, 192 gives 2,
// 96 gives 3, 48 gives 4 and 24 gives 6.
int Weakness(int tick, const Meter& meter) {
  // A dotted beat such as 144 divides by 9 and a plain 96 does not. In a beat of 144, tick 96
  // gives 4 and tick 48 gives 5.
  const bool compound = meter.beat % 9 == 0;
  // Ticks are negative in a pickup, where % alone gives a negative remainder: -24 in a beat of 96
  // becomes 72.
  const int inBeat = (tick % meter.beat + meter.beat) % meter.beat;
  if (tick % meter.bar == 0) return tick % (meter.bar * kBarsPerPhrase) == 0 ? 0 : 1;
  if (inBeat == 0) return tick % (meter.bar / 2) == 0 ? 2 : 3;
  if (inBeat == (compound ? meter.beat * 2 / 3 : meter.beat / 2)) return 4;
  return compound && inBeat == meter.beat / 3 ? 5 : 6;
}

std::vector<Candidate> Candidates(const Score& score) {
  std::vector<Candidate> candidates;
  for (const Passage& passage : score.passages) {
    const Direction& direction = passage.direction;
    if (direction.every <= 0 || !direction.voices.contains(Role::Lead)) continue;
    for (const Note& note : passage.tune.notes) {
      if (note.mark == TapMark::Skip) continue;
      candidates.push_back({{passage.TimeOf(note.start), Weakness(note.start, score.meter)},
                            direction.every * score.meter.unit * passage.secondsPerTick,
                            size_t(std::max(direction.bursts, 0)),
                            note.mark == TapMark::Tap});
    }
  }
  // Marked notes go first, so only other marked notes can block them. The sort is stable, so among
  // equals the earlier note gets the first chance.
  std::ranges::stable_sort(candidates, {}, [](const Candidate& candidate) {
    return candidate.marked ? -1 : candidate.weakness;
  });
  return candidates;
}

/// Whether the tap at `index` keeps its distance and leaves the group around it playable.
bool Fits(const std::vector<Tap>& taps, size_t index, double spacing, size_t longestGroup) {
  const auto gapAfter = [&](size_t i) { return taps[i + 1].time - taps[i].time; };
  // Widens to the whole run of taps joined by gaps under 0.34 s. A gap of 0.30 s therefore joins
  // the run, and the loop below then rejects it as over 0.29.
  size_t first = index, last = index;
  while (first > 0 && gapAfter(first - 1) < kShortestUngroupedGap) --first;
  while (last + 1 < taps.size() && gapAfter(last) < kShortestUngroupedGap) ++last;
  for (size_t i = first; i < last; ++i) {
    if (gapAfter(i) < kShortestGap || gapAfter(i) > kLongestGroupedGap ||
        std::abs(gapAfter(i) - gapAfter(first)) > kGroupUnevenness) {
      return false;
    }
  }
  // last - first counts gaps, one fewer than the taps, so a limit of 3 allows three taps.
  return last - first < longestGroup && (index == 0 || gapAfter(index - 1) > spacing - kRounding) &&
         (index + 1 == taps.size() || gapAfter(index) > spacing - kRounding);
}

bool TryToAdd(std::vector<Tap>& taps, const Tap& tap, double spacing, size_t longestGroup) {
  // Inserting at the lower bound keeps the list sorted, which the search and Fits both rely on.
  const auto added = taps.insert(std::ranges::lower_bound(taps, tap.time, {}, &Tap::time), tap);
  if (Fits(taps, added - taps.begin(), spacing, longestGroup)) return true;
  taps.erase(added);
  return false;
}

}  // namespace

Result<std::vector<Tap>> ChooseTaps(const Score& score) {
  const std::vector<Candidate> candidates = Candidates(score);
  std::vector<Tap> taps;
  for (const Candidate& note : candidates) {
    // A marked note asks for no spacing but must still obey the group rules. An unmarked note that
    // doesn't fit is simply dropped.
    if (!TryToAdd(taps, note, note.marked ? 0 : note.spacing, kLongestGroup) && note.marked) {
      return Failure{fmt::format("the !tap! at {:.2f} s is too close to another", note.time)};
    }
  }
  // Notes already chosen are offered again here, but their gap of 0 to themselves is refused.
  for (const Candidate& note : candidates) {
    if (note.bursts > 0) TryToAdd(taps, note, 0, note.bursts);
  }
  return taps;
}

}  // namespace pack
