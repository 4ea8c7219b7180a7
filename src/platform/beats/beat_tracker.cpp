#include "platform/beats/beat_tracker.h"

#include <numeric>

namespace platform {
namespace {

/// The tempo is judged once for each block of hops, from the blocks around it.
constexpr int kBlockHops = 100;
constexpr int kBlockReach = 4;
/// The beat periods tried, in hops: from 207 to 75 beats a minute, in steps of under 1%.
constexpr float kShortestPeriod = 29;
constexpr float kPeriodsPerOctave = 80;
constexpr int kPeriodCount = 118;
/// A period is believed when the music also recurs at the halves or thirds, the bars and the pairs
/// of bars of some metre. A dotted rhythm fits none of these as well as the true beat does.
constexpr float kMetres[][5] = {{0.5f, 1, 2, 4, 8}, {0.5f, 1, 2, 3, 6}, {1 / 3.f, 1, 2, 4, 8}};
constexpr int kLagCount = 648;
constexpr float kLagSlack = 0.005f;
/// Listeners tap at about 130 a minute when the music leaves them the choice.
constexpr float kFavouritePeriod = 46;
constexpr float kFavouriteOctaves = 1;
/// What a change of tempo costs, where a block's best period earns 1: for each step, and at most.
constexpr float kDriftCost = 0.1f;
constexpr float kJumpCost = 2;
/// What a beat costs by the square of its log distance from the period; a typical onset earns 1.
constexpr float kTightness = 160;
/// One crash must not outweigh a bar of steady beats.
constexpr float kLoudestBeat = 1.5f;

using Correlation = std::array<float, kLagCount>;
using PeriodScores = std::array<float, kPeriodCount>;

float Period(int index) {
  return kShortestPeriod * std::exp2(static_cast<float>(index) / kPeriodsPerOctave);
}

std::vector<Correlation> CorrelateBlocks(std::span<const float> novelty) {
  std::vector<Correlation> blocks(novelty.size() / kBlockHops + 1);
  for (size_t hop = 0; hop < novelty.size(); ++hop) {
    const float here = novelty[hop];
    if (here == 0) continue;
    Correlation& block = blocks[hop / kBlockHops];
    const size_t lags = std::min<size_t>(kLagCount, novelty.size() - hop);
    for (size_t lag = 0; lag < lags; ++lag) block[lag] += here * novelty[hop + lag];
  }
  return blocks;
}

/// The correlation near a lag: the longer that is, the less exactly the period names it.
float At(const Correlation& correlation, float lag) {
  const auto first = correlation.begin() + std::lround(lag * (1 - kLagSlack));
  return *std::max_element(first, correlation.begin() + std::lround(lag * (1 + kLagSlack)) + 1);
}

/// How well each period fits around a block; the best has 1.
PeriodScores ScorePeriods(std::span<const Correlation> blocks, int centre) {
  Correlation sum{};
  const int end = std::min(centre + kBlockReach, static_cast<int>(blocks.size()));
  for (int block = std::max(centre - kBlockReach, 0); block < end; ++block) {
    std::ranges::transform(sum, blocks[block], sum.begin(), std::plus());
  }
  const float chance = std::accumulate(sum.begin(), sum.end(), 0.f) / kLagCount;
  PeriodScores scores;
  for (int i = 0; i < kPeriodCount; ++i) {
    const float period = Period(i);
    float fit = 0;
    for (const auto& metre : kMetres) {
      float metreFit = 0;
      for (const float multiple : metre) metreFit += At(sum, period * multiple) - chance;
      fit = std::max(fit, metreFit);
    }
    const float strangeness = std::log2(period / kFavouritePeriod) / kFavouriteOctaves;
    scores[i] = fit * std::exp(-strangeness * strangeness / 2);
  }
  const float best = std::max(std::ranges::max(scores), 1.f);
  for (float& score : scores) score /= best;
  return scores;
}

/// The period of each block: the course that fits best and changes least.
std::vector<float> FollowTempo(std::span<const float> novelty, const std::stop_token& stop) {
  const std::vector<Correlation> blocks = CorrelateBlocks(novelty);
  std::vector<std::array<uint8_t, kPeriodCount>> cameFrom(blocks.size());
  PeriodScores totals{};
  const auto best = [&] {
    return static_cast<int>(std::ranges::max_element(totals) - totals.begin());
  };
  for (int block = 0; block < std::ssize(blocks) && !stop.stop_requested(); ++block) {
    PeriodScores next = ScorePeriods(blocks, block);
    const int leader = best();
    for (int to = 0; to < kPeriodCount; ++to) {
      const auto worth = [&](int from) {
        return totals[from] -
               std::min(kDriftCost * static_cast<float>(std::abs(from - to)), kJumpCost);
      };
      int chosen = leader;
      for (int from = std::max(to - 4, 0); from < std::min(to + 5, kPeriodCount); ++from) {
        if (worth(from) > worth(chosen)) chosen = from;
      }
      next[to] += worth(chosen);
      cameFrom[block][to] = static_cast<uint8_t>(chosen);
    }
    totals = next;
  }
  std::vector<float> periods(blocks.size());
  for (size_t block = blocks.size(), index = best(); block-- > 0; index = cameFrom[block][index]) {
    periods[block] = Period(static_cast<int>(index));
  }
  return periods;
}

}  // namespace

std::vector<int> TrackBeats(std::span<const float> novelty, const std::stop_token& stop) {
  if (novelty.empty()) return {};
  std::vector<float> capped(novelty.begin(), novelty.end());
  for (float& value : capped) value = std::min(value, kLoudestBeat);
  const std::vector<float> periods = FollowTempo(capped, stop);
  std::array<float, kLagCount> logOf{};
  for (int gap = 1; gap < kLagCount; ++gap) logOf[gap] = std::log(static_cast<float>(gap));

  // The best run of beats that ends at each hop, and the beat before its last.
  const int count = static_cast<int>(novelty.size());
  std::vector<double> totals(count);
  std::vector<int> previous(count, -1);
  for (int hop = 0; hop < count; ++hop) {
    if (stop.stop_requested()) return {};
    const float period = periods[hop / kBlockHops], logPeriod = std::log(period);
    const int widest = std::min(static_cast<int>(period * 1.6f), hop);
    for (int gap = static_cast<int>(period * 0.6f); gap <= widest; ++gap) {
      const float strain = logOf[gap] - logPeriod;
      const double total = totals[hop - gap] - kTightness * strain * strain;
      if (total <= totals[hop]) continue;
      totals[hop] = total;
      previous[hop] = hop - gap;
    }
    totals[hop] += capped[hop];
  }

  std::vector<int> beats;
  const auto lastBeat = std::max_element(totals.end() - std::min(count, kBlockHops), totals.end());
  for (int hop = static_cast<int>(lastBeat - totals.begin()); hop >= 0; hop = previous[hop]) {
    beats.push_back(hop);
  }
  std::ranges::reverse(beats);
  return beats;
}

}  // namespace platform
