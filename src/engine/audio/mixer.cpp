#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Rounds off what effects over a loud song would otherwise clip.
float Limit(float sample) {
  constexpr float kKnee = 0.85f;
  const float over = std::abs(sample) - kKnee;
  if (over <= 0) return sample;
  return std::copysign(kKnee + (1 - kKnee) * std::tanh(over / (1 - kKnee)), sample);
}

}  // namespace

Mixer& Mixer::Instance() {
  [[clang::no_destroy]] static Mixer mixer;
  return mixer;
}

void Mixer::Mix(std::span<float> stereo) {
  std::ranges::fill(stereo, 0);
  const std::scoped_lock lock(mutex_);
  for (const auto& voice : voices_) voice->AddTo(stereo, head_);
  for (float& sample : stereo) sample = Limit(sample);
  head_ += std::ssize(stereo) / 2;
}

void Mixer::Skip(int64_t samples) {
  const std::scoped_lock lock(mutex_);
  head_ += samples;
  if (heard_) heard_->seconds += static_cast<double>(samples) / kMixRate;
  DropEnded();
}

void Mixer::MarkHeard(double stamp, int queued) {
  const std::scoped_lock lock(mutex_);
  heard_ = {static_cast<double>(head_ - queued) / kMixRate, stamp};
}

void Mixer::DecodeAhead() {
  With([this](int64_t) {
    decoding_ = voices_;
    DropEnded();
  });
  for (const auto& voice : decoding_) {
    const auto [position, loop] =
        With([&](int64_t head) { return std::pair(voice->PositionAt(head), voice->loop); });
    voice->reader.DecodeAhead(position / Voice::kOne, loop, mutex_);
  }
  decoding_.clear();
}

void Mixer::DropEnded() {
  std::erase_if(voices_, [this](const auto& voice) { return voice->EndedAt(head_); });
}

std::optional<Mixer::Heard> Mixer::LastHeard() const {
  return With([this](int64_t) { return heard_; });
}

int64_t Mixer::Head() const {
  return With([](int64_t head) { return head; });
}

void Mixer::Add(const std::shared_ptr<Voice>& voice) {
  const std::scoped_lock lock(mutex_);
  if (std::ranges::find(voices_, voice) == voices_.end()) voices_.push_back(voice);
}

}  // namespace engine
