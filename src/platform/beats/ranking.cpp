#include "platform/beats/ranking.h"

#include <set>

#include "platform/beats/beat_tracker.h"
#include "platform/beats/metre.h"

namespace platform {
namespace {

/// The flutter of a held sound stays below these.
constexpr float kLeastRise = 0.012f;
constexpr float kLeastBassRise = 0.1f;
/// Bass drum and bass mark the beat, where cymbals and chords often fall between.
constexpr float kBassLead = 0.3f;
/// How much of an onset's worth comes from its recurring in other bars.
constexpr float kRecurrenceShare = 0.3f;

/// No two taps are closer than a fifth of a second.
constexpr double kFingerSeconds = 0.195;
/// Taps a second, counted two seconds either way: what rank 5 fills up to, and what rank 4 does.
constexpr double kSparsest = 1.7;
constexpr double kDensest = 2.6;
constexpr double kDensityReach = 2;
/// The worth at which a beat is always tapped, and the salience below which nothing is.
constexpr float kClearBeat = 0.45f;
constexpr float kFaintest = 0.22f;
/// In a song of low sample rate a frame can lie so far from its onset that it feels wrong.
constexpr double kFarFromFrame = 0.027;

struct Candidate : RankedOnset {
  /// The start of its frame.
  double framed;
  float weight;
  float worth;
};

/// The times that have been chosen for tapping.
class Taps {
 public:
  bool HasRoom(double time) const { return Count(time, kFingerSeconds) == 0; }
  double Density(double time) const { return Count(time, kDensityReach) / (2 * kDensityReach); }
  void Add(double time) { times_.insert(time); }

 private:
  int Count(double time, double reach) const {
    return static_cast<int>(
        std::distance(times_.lower_bound(time - reach), times_.upper_bound(time + reach)));
  }

  std::set<double> times_;
};

std::vector<Candidate> Candidates(const Flux& flux, double frameSeconds,
                                  const std::stop_token& stop) {
  const Novelty all = FindNovelty(flux.all, flux.level, kLeastRise);
  const Novelty low = FindNovelty(flux.low, flux.level, kLeastBassRise);
  std::vector<float> pulse(all.values.size());
  std::ranges::transform(all.values, low.values, pulse.begin(),
                         [](float any, float bass) { return std::lerp(any, bass, kBassLead); });
  const Metre metre(TrackBeats(pulse, stop));

  std::vector<Candidate> candidates;
  for (const double hop : all.peaks) {
    const Metre::Place place = metre.PlaceOf(hop);
    const double seconds = flux.TimeOf(place.hop);
    const double framed = std::round(seconds / frameSeconds) * frameSeconds;
    const float salience = all.Around(hop);
    const float recurrence = std::min(metre.Recurrence(hop, all), 2 * salience);
    float worth = std::lerp(salience, recurrence, kRecurrenceShare) * place.weight;
    if (std::abs(seconds - framed) > kFarFromFrame) worth /= 3;
    candidates.push_back({{seconds, salience, low.Around(hop), 0}, framed, place.weight, worth});
  }
  return candidates;
}

}  // namespace

std::vector<RankedOnset> RankOnsets(const Flux& flux, double frameSeconds,
                                    const std::stop_token& stop) {
  std::vector<Candidate> candidates = Candidates(flux, frameSeconds, stop);
  std::ranges::stable_sort(candidates, std::greater(), &Candidate::worth);
  for (Candidate& onset : candidates) onset.rank = std::min(static_cast<int>(onset.worth * 5), 3);

  Taps taps;
  const auto award = [&](int rank, const auto& deserves) {
    for (Candidate& onset : candidates) {
      if (onset.salience < kFaintest || !taps.HasRoom(onset.framed) || !deserves(onset)) continue;
      onset.rank = rank;
      taps.Add(onset.framed);
    }
  };
  award(5, [&](const Candidate& onset) {
    return (onset.weight == Metre::kOnBeat && onset.worth >= kClearBeat) ||
           taps.Density(onset.framed) < kSparsest;
  });
  award(4, [&](const Candidate& onset) {
    return onset.weight > Metre::kOffGrid && taps.Density(onset.framed) < kDensest;
  });
  return {candidates.begin(), candidates.end()};
}

}  // namespace platform
