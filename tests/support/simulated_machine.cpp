/*
 * Drives the game loop by advancing a manual clock one frame at a time. Each frame waits for
 * background work, moves clock and sound on, hands over the input that is due, and then runs the
 * loop. Both cards pull samples from the one shared mixer.
 */
#include "support/simulated_machine.h"

#include "engine/audio/mixer.h"
#include "engine/task/job.h"

namespace support {

using namespace engine;

namespace {

constexpr int64_t kBufferSamples = 512;
/// Real seconds that a frame waits for work in the background.
constexpr double kComputePatience = 120;
constexpr double kNetworkPatience = 0.002;

}  // namespace

SimulatedMachine::SimulatedMachine(double fps, double audioRate, Card card)
    : fps_(fps), audioRate_(audioRate), card_(card) {}

void SimulatedMachine::Frame() {
  Job::WaitForAll(Job::Kind::Compute, kComputePatience);
  Job::WaitForAll(Job::Kind::Network, kNetworkPatience);
  Stall(FrameSeconds());
  // Stops at the first event still to come, which is why stamps must not fall.
  for (; !waiting_.empty() && waiting_.front().stamp <= Now(); waiting_.pop_front()) {
    loop_.Post(waiting_.front());
  }
  loop_.Frame();
}

void SimulatedMachine::Stall(double seconds) {
  clock_.Advance(seconds);
  card_ == Card::Exact ? RunExactCard() : RunBufferedCard();
}

double SimulatedMachine::Heard() const {
  if (card_ == Card::Exact) return static_cast<double>(Mixer::Instance().Head()) / kMixRate;
  return heardAtCallback_ + (Now() - lastCallback_) * audioRate_;
}

std::span<float> SimulatedMachine::Output(int64_t samples) {
  std::vector<float>& output = recording_ ? *recording_ : discarded_;
  // Without a recording the buffer is reused; with one, samples are appended. The span is valid
  // only until the next call, since resizing may move the data.
  if (!recording_) output.clear();
  output.resize(output.size() + 2 * samples);
  return std::span(output).last(2 * samples);
}

void SimulatedMachine::RunExactCard() {
  Mixer& mixer = Mixer::Instance();
  // Counted from the start, not per frame, so rounding does not add up.
  const int64_t due = std::llround(Now() * audioRate_ * kMixRate);
  // While recording, 1100 samples due are mixed as 512, 512 and 76, which leaves nothing to skip
  // below. Otherwise all are skipped unmixed.
  while (recording_ && samplesPlayed_ < due) {
    const int64_t count = std::min(kBufferSamples, due - samplesPlayed_);
    mixer.DecodeAhead();
    mixer.Mix(Output(count));
    samplesPlayed_ += count;
  }
  mixer.Skip(due - std::exchange(samplesPlayed_, due));
  mixer.MarkHeard(Now(), 0);
}

void SimulatedMachine::RunBufferedCard() {
  Mixer& mixer = Mixer::Instance();
  constexpr int kQueued = 2 * kBufferSamples;
  for (; nextCallback_ <= Now(); nextCallback_ += kBufferSamples / (audioRate_ * kMixRate)) {
    mixer.DecodeAhead();
    mixer.Mix(Output(kBufferSamples));
    samplesPlayed_ += kBufferSamples;
    // Only the mixer is told the late time; the values below keep the exact one for Heard.
    mixer.MarkHeard(nextCallback_ + lateness_.Range(0.f, 0.002f), kQueued);
    lastCallback_ = nextCallback_;
    heardAtCallback_ = static_cast<double>(mixer.Head() - kQueued) / kMixRate;
  }
}

std::vector<float> SimulatedMachine::StopRecording() {
  return std::exchange(recording_, std::nullopt).value_or(std::vector<float>());
}

}  // namespace support
