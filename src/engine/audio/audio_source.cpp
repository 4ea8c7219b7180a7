/*
 * Plays clips by keeping a small model of time and turning it into mixer placements. The clip
 * stands at `position_` at the time `start_`; Cursor works out the present position from the two,
 * and Anchor sets both and places the voice anew after a start, seek, pitch or loop change. Gain
 * changes and stops go to the mixer without moving the anchor. Each one-shot has its own voice,
 * which the source holds weakly.
 */
#include "engine/audio/audio_source.h"

#include <kiss_fftr.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/audio/mixer.h"
#include "engine/base/game_time.h"
#include "engine/base/owned.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

constexpr float kHighestPitch = 16;
constexpr size_t kMostBins = 1024;

int64_t SampleOf(double seconds) { return std::llround(seconds * kMixRate); }

int64_t StepOf(const AudioClip& clip, float pitch) {
  // Clip frames to advance per mixed sample, in units of Voice::kOne: a clip at half the mix rate
  // played at pitch 2 steps by exactly kOne.
  return std::llround(static_cast<double>(pitch) * clip.Rate() / kMixRate * Voice::kOne);
}

void StopVoice(Voice& voice) { Mixer::Instance().Stop(voice, SampleOf(Time::Exact())); }

/// Magnitudes of twice as many samples as there are bins.
void Transform(std::span<float> samples, std::span<float> bins) {
  // The plan and window are shared by all sources and rebuilt when the size changes. Nothing locks
  // them, so transforms must run on one thread at a time.
  static Owned<kiss_fftr_state, std::free> plan;
  static std::vector<float> window;
  const size_t size = samples.size();
  if (window.size() != size) {
    plan.reset(kiss_fftr_alloc(static_cast<int>(size), 0, nullptr, nullptr));
    window.resize(size);
    for (size_t i = 0; i < size; ++i) {
      const float turn = 2 * kPi * static_cast<float>(i) / static_cast<float>(size);
      // The factor 2 / size makes magnitudes independent of the sample count: a sine of amplitude
      // 1 at the centre of a bin gives about 0.42.
      window[i] = (0.42f - 0.5f * std::cos(turn) + 0.08f * std::cos(2 * turn)) * 2 / size;
    }
  }
  for (size_t i = 0; i < size; ++i) samples[i] *= window[i];
  // A real transform of 2n samples yields n + 1 values, hence the extra element; the last one is
  // left out of the bins.
  std::array<kiss_fft_cpx, kMostBins + 1> spectrum;
  kiss_fftr(plan.get(), samples.data(), spectrum.data());
  for (size_t i = 0; i < bins.size(); ++i) bins[i] = std::hypot(spectrum[i].r, spectrum[i].i);
}

}  // namespace

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::SetClip(AudioClipRef clip) {
  if (clip == clip_) return;
  // Ends the main voice while it is still at hand; one-shots play on.
  Silence();
  clip_ = std::move(clip);
  voice_ = clip_ ? std::make_shared<Voice>(clip_) : nullptr;
  state_ = State::Stopped;
  position_ = 0;
}

void AudioSource::SetVolume(float volume) {
  volume_ = Clamp01(volume);
  ApplyGain();
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  ApplyGain();
}

void AudioSource::ApplyGain() {
  const float gain = mute_ ? 0 : volume_;
  Mixer& mixer = Mixer::Instance();
  if (voice_) mixer.SetGain(*voice_, gain);
  for (const auto& [shot, volume] : oneShots_) {
    // A one-shot's own volume scales the source's: 0.4 under a source at 0.5 sounds at 0.2.
    if (const auto voice = shot.lock()) mixer.SetGain(*voice, gain * volume);
  }
}

void AudioSource::SetPitch(float pitch) {
  pitch = Clamp01(pitch / kHighestPitch) * kHighestPitch;
  // Taken before the pitch changes, since Cursor multiplies the elapsed time by it. Two seconds in
  // at pitch 1, a change to 2 must go on from 2 s, not jump to 4.
  const double position = Cursor();
  if (std::exchange(pitch_, pitch) != pitch && state_ == State::Playing) {
    // A start still to come keeps its remaining delay; for one already past, the difference is
    // negative and Anchor takes it as 0.
    Anchor(position, start_ - Time::Exact());
  }
}

void AudioSource::SetLoop(bool loop) {
  const double position = Cursor();
  // Also read before the change: a sound that has run past its end must not count as playing just
  // because looping was turned on.
  const bool playing = IsPlaying();
  if (std::exchange(loop_, loop) != loop && playing) Anchor(position, start_ - Time::Exact());
}

void AudioSource::PlayDelayed(float seconds) {
  if (!clip_ || !Running()) return;
  // A playing sound starts over unless its position was set in this same step. A stopped or paused
  // one starts from `position_`.
  const bool restarts = state_ == State::Playing && soughtInStep_ != Time::FrameCount();
  Anchor(restarts ? 0 : position_, seconds);
  soughtInStep_.reset();
}

void AudioSource::Pause() {
  if (state_ != State::Playing) return;
  // Cursor has to run while the state is still Playing; afterwards it would give back the old
  // anchor.
  position_ = Cursor();
  pausedDelay_ = start_ - Time::Exact();
  state_ = State::Paused;
  Silence();
}

void AudioSource::Resume() {
  if (state_ == State::Paused) Anchor(position_, pausedDelay_);
}

void AudioSource::Stop() {
  Silence();
  for (const auto& [shot, volume] : std::exchange(oneShots_, {})) {
    if (const auto voice = shot.lock()) StopVoice(*voice);
  }
  state_ = State::Stopped;
  position_ = 0;
}

void AudioSource::Silence() {
  if (voice_) StopVoice(*voice_);
}

bool AudioSource::IsPlaying() const {
  // Reaching the end does not change the state. Without looping the cursor runs on past the
  // length, and that is how the end shows.
  return state_ == State::Playing && (loop_ || Cursor() < clip_->Length());
}

double AudioSource::Cursor() const {
  if (state_ != State::Playing) return position_;
  // Before a delayed start the elapsed time counts as 0. Anchored at 1 s and started 3 s ago at
  // pitch 1, a looping clip of 2.5 s is at 4 mod 2.5 = 1.5 s.
  const double position = position_ + std::max(Time::Exact() - start_, 0.0) * pitch_;
  const double length = static_cast<double>(clip_->Frames()) / clip_->Rate();
  return loop_ ? std::fmod(position, length) : position;
}

float AudioSource::Position() const {
  return clip_ ? std::min(static_cast<float>(Cursor()), clip_->Length()) : 0;
}

void AudioSource::SetPosition(float seconds) {
  soughtInStep_ = Time::FrameCount();
  const bool playing = IsPlaying();
  position_ = seconds > 0 ? seconds : 0;
  if (playing) {
    Anchor(position_, start_ - Time::Exact());
  } else if (state_ == State::Playing) {
    // The sound had already run out. Marking it stopped lets a later Play start from the new
    // position instead of from 0.
    state_ = State::Stopped;
  }
}

// Needs a clip. The callers ensure it: PlayDelayed checks for one, and the others call this from a
// state that a start with a clip led to.
void AudioSource::Anchor(double position, double delay) {
  state_ = State::Playing;
  position_ = position;
  start_ = Time::Exact() + (delay > 0 ? delay : 0);
  const double frame = std::min(position * clip_->Rate(), static_cast<double>(clip_->Frames()));
  // An effect is better a moment late than without its attack.
  const bool mayWait = position == 0 && !loop_ && !clip_->Decoded().empty();
  const Voice::Placement placement{.startSample = SampleOf(start_),
                                   .startPosition = std::llround(frame) * Voice::kOne,
                                   .step = StepOf(*clip_, pitch_),
                                   .loop = loop_,
                                   .gain = mute_ ? 0 : volume_};
  Mixer::Instance().Place(voice_, placement, mayWait);
}

std::optional<double> AudioSource::MixedPosition() const {
  const int64_t head = Mixer::Instance().Head();
  if (state_ != State::Playing || !voice_->SoundsAt(head)) return std::nullopt;
  return static_cast<double>(voice_->PositionAt(head)) / Voice::kOne / clip_->Rate();
}

void AudioSource::PlayOneShot(const AudioClipRef& clip, float volume) {
  if (!clip || !Running()) return;
  const auto voice = std::make_shared<Voice>(clip);
  const Voice::Placement placement{.startSample = SampleOf(Time::Exact()),
                                   .step = StepOf(*clip, pitch_),
                                   .gain = mute_ ? 0 : volume_ * volume};
  Mixer::Instance().Place(voice, placement, true);
  // Drops shots whose voices are gone, so the list does not grow with every shot played.
  std::erase_if(oneShots_, [](const auto& shot) { return shot.first.expired(); });
  oneShots_.emplace_back(voice, volume);
}

void AudioSource::Spectrum(std::span<float> bins) const {
  std::ranges::fill(bins, 0);
  // Bins are already zero here, so a silent source gives zeros. The size limit keeps the fixed
  // buffers from overflowing.
  if (!IsPlaying() || bins.empty() || bins.size() > kMostBins) return;
  std::array<float, 2 * kMostBins> buffer;
  const std::span samples(buffer.data(), 2 * bins.size());
  // Starts one bin count before the cursor to centre the samples on it: 512 bins at frame 10000
  // read frames 9488 to 10511.
  voice_->reader.ReadLeft(std::llround(Cursor() * clip_->Rate()) - std::ssize(bins), samples);
  Transform(samples, bins);
}

}  // namespace engine
