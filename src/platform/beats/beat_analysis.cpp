#include "platform/beats/beat_analysis.h"

#include "platform/beats/ranking.h"

namespace platform {

using namespace engine;

namespace {

/// The lowest rate that an MP3 file can have.
constexpr int kLowestRate = 8000;
/// The strength of a passage's typical beat. The bass varies more from note to note.
constexpr float kTypicalStrength = 27;
constexpr float kTypicalBassStrength = 16;
/// Less than this is the spill of an onset higher up.
constexpr float kLeastBassSalience = 0.3f;

void Put(Onsets::Band& band, const Onset& onset) {
  if (onset.index < 0 || onset.index >= std::ssize(band)) return;
  std::optional<Onset>& held = band[onset.index];
  if (!held || onset.rank > held->rank) held = onset;
}

}  // namespace

Result<Onsets> FindOnsets(const AudioClip& clip, const std::stop_token& stop) {
  if (clip.Rate() < kLowestRate) return Failure{"its sample rate is too low"};
  const Flux flux = MeasureFlux(clip, stop);
  const double frameSeconds = static_cast<double>(Onsets::frameSpacing) / clip.Rate();
  std::vector<RankedOnset> ranked;
  if (!stop.stop_requested()) ranked = RankOnsets(flux, frameSeconds, stop);
  if (stop.stop_requested()) return Failure{"the analysis was stopped"};
  if (flux.all.empty()) return Failure{"it could not be decoded"};

  const Onsets::Band silent(clip.Frames() / Onsets::frameSpacing);
  Onsets onsets{silent, silent};
  for (const RankedOnset& onset : ranked) {
    const auto frame = static_cast<int>(std::lround(onset.seconds / frameSeconds));
    Put(onsets.all, {frame, onset.salience * kTypicalStrength, onset.rank});
    if (onset.bassSalience < kLeastBassSalience) continue;
    Put(onsets.low, {frame, onset.bassSalience * kTypicalBassStrength, onset.rank});
  }
  return onsets;
}

void BeatAnalysis::Analyse(AudioClipRef clip) {
  request_.emplace([clip](const std::stop_token& stop) { return FindOnsets(*clip, stop); });
}

Result<Onsets> BeatAnalysis::Take() {
  if (!request_ || Busy()) return Failure{"no analysis has ended"};
  Result<Onsets> outcome = std::move(request_->Outcome());
  request_.reset();
  return outcome;
}

}  // namespace platform
