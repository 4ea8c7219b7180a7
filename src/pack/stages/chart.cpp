#include "pack/stages/chart.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pack {
namespace {

/// The stage clock runs this long before the song starts.
constexpr double kLeadIn = 0.5;
constexpr double kEarliestTap = 2;

// The door stands 0.4 s before a section's end, and the next map needs a moment to be read.
constexpr double kClearBeforeSection = 0.6;
constexpr double kClearAfterSection = 1.1;
// A snake's road fades out over its last 7 s.
constexpr double kShortestSection = 8;

constexpr double kReviveAfterTap = 0.12;
// A revived snake starts with no run-up.
constexpr double kClearAfterRevive = 1.0;
// A revived line replays the 3 s before the point.
constexpr double kReviveRunUp = 3.5;
constexpr double kShortestReviveSpacing = 15;
constexpr double kLongestReviveSpacing = 20;

constexpr double kNever = std::numeric_limits<double>::infinity();

void ClearTaps(Chart& chart, double from, double to) {
  std::erase_if(chart.taps, [&](const Tap& tap) { return from < tap.time && tap.time < to; });
}

auto FirstTapFrom(const Chart& chart, double time) {
  return std::ranges::lower_bound(chart.taps, time, {}, &Tap::time);
}

bool SectionStartsWithin(const Chart& chart, double from, double to) {
  return std::ranges::any_of(chart.sections, [&](const Section& section) {
    return from <= section.start && section.start <= to;
  });
}

/// The map changes under the last notes of a passage, so that the next one is played from its
/// first downbeat.
Result<> PlaceSections(const Score& score, Chart& chart) {
  for (const Passage& passage : score.passages) {
    if (!passage.direction.section) continue;
    const double start = chart.sections.empty() ? 0 : passage.start - kClearAfterSection;
    ClearTaps(chart, start - kClearBeforeSection, start + kClearAfterSection - 0.001);
    chart.sections.push_back({start, *passage.direction.section});
  }
  for (size_t i = 0; i < chart.sections.size(); ++i) {
    const double start = chart.sections[i].start;
    const double end = i + 1 < chart.sections.size() ? chart.sections[i + 1].start : score.Length();
    if (end - start < kShortestSection ||
        FirstTapFrom(chart, end) - FirstTapFrom(chart, start) < 4) {
      return Failure{
          fmt::format("the section at {:.1f} s is too short or has too few taps", start)};
    }
  }
  return {};
}

/// What a revive point after a tap takes from the chart: the taps that must make way for it, and
/// a little more when play would resume off the beat.
double ReviveCost(const Chart& chart, size_t tap) {
  const double time = chart.taps[tap].time + kReviveAfterTap;
  const auto resumes = FirstTapFrom(chart, time + kClearAfterRevive);
  if (chart.taps.back().time - time < kReviveRunUp ||
      SectionStartsWithin(chart, time - kReviveRunUp, resumes->time)) {
    return kNever;
  }
  return double(resumes - FirstTapFrom(chart, time)) +
         0.4 * (resumes->weakness + chart.taps[tap].weakness);
}

/// Finds the cheapest chain of revive points, which puts them on the ends of phrases.
Result<> PlaceRevives(Chart& chart) {
  const std::vector<Tap>& taps = chart.taps;
  const auto wellSpaced = [](double gap) {
    return kShortestReviveSpacing <= gap && gap <= kLongestReviveSpacing;
  };
  std::vector<double> costs(taps.size(), kNever);
  std::vector<int> previous(taps.size(), -1);
  int last = -1;
  for (size_t i = 0; i < taps.size(); ++i) {
    if (wellSpaced(kLeadIn + taps[i].time + kReviveAfterTap)) costs[i] = 0;
    for (size_t j = 0; j < i; ++j) {
      if (wellSpaced(taps[i].time - taps[j].time) && costs[j] < costs[i]) {
        costs[i] = costs[j];
        previous[i] = int(j);
      }
    }
    costs[i] += ReviveCost(chart, i);
    const bool reachesEnd = taps.back().time - taps[i].time <= kLongestReviveSpacing;
    if (reachesEnd && costs[i] < (last < 0 ? kNever : costs[last])) last = int(i);
  }
  if (last < 0) return Failure{"there is no room for a revive point every 15 to 20 s"};

  for (int i = last; i >= 0; i = previous[i]) {
    chart.revives.insert(chart.revives.begin(), taps[i].time + kReviveAfterTap);
  }
  for (const double time : chart.revives) ClearTaps(chart, time, time + kClearAfterRevive);
  return {};
}

/// Crowns and diamonds lie halfway between taps, spread evenly and in the wider gaps.
Result<> PlaceCollectibles(Chart& chart) {
  struct Gap {
    double middle;
    double width;
  };
  std::vector<Gap> gaps;
  for (size_t i = 1; i < chart.taps.size(); ++i) {
    const double from = chart.taps[i - 1].time, to = chart.taps[i].time;
    if (!SectionStartsWithin(chart, from, to)) gaps.push_back({(from + to) / 2, to - from});
  }
  if (gaps.size() < kDiamondsPerStage + 2) return Failure{"has too few taps for its diamonds"};

  const double first = chart.taps.front().time, last = chart.taps.back().time;
  const auto takeGapNear = [&](double share) {
    const auto best = std::ranges::min_element(gaps, {}, [&](const Gap& gap) {
      return std::abs(gap.middle - std::lerp(first, last, share)) - 6 * std::min(gap.width, 0.7);
    });
    const double time = best->middle;
    gaps.erase(best);
    return time;
  };
  chart.crowns = {takeGapNear(1.0 / 3), takeGapNear(2.0 / 3), last};
  for (int i = 0; i < kDiamondsPerStage; ++i) {
    chart.diamonds.push_back(takeGapNear((i + 0.5) / kDiamondsPerStage));
  }
  return {};
}

}  // namespace

Result<Chart> MakeChart(const Score& score) {
  auto taps = ChooseTaps(score);
  if (!taps) return Failure{taps.Reason()};
  if (taps->empty() || taps->front().time < kEarliestTap) {
    return Failure{"needs an intro of 2 s or more, and taps after it"};
  }
  Chart chart{*std::move(taps)};
  Result<> placed = PlaceSections(score, chart);
  if (placed) placed = PlaceRevives(chart);
  if (placed) placed = PlaceCollectibles(chart);
  if (!placed) return Failure{placed.Reason()};
  return chart;
}

std::string StageFile(const Chart& chart) {
  std::map<double, std::string> tags;
  for (const Section& section : chart.sections) {
    tags[section.start] += section.type == MapType::Line ? "\tLine" : "\tSnake";
  }
  for (const Tap& tap : chart.taps) tags[tap.time] += "\tInput";
  for (const double time : chart.revives) tags[time] += "\tRevive";
  for (const double time : chart.crowns) tags[time] += "\tCrown";
  for (const double time : chart.diamonds) tags[time] += "\tDiamond";

  std::string text = fmt::format("V2\t{0}\t{0}\t{1}\n", kLeadIn, kMergeDistance);
  for (const auto& [time, line] : tags) text += fmt::format("{:.3f}{}\n", time, line);
  return text;
}

}  // namespace pack
