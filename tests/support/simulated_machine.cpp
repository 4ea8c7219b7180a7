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

SimulatedMachine::SimulatedMachine(double fps, double audioRate)
    : fps_(fps), audioRate_(audioRate) {}

void SimulatedMachine::Frame() {
  Job::WaitForAll(Job::Kind::Compute, kComputePatience);
  Job::WaitForAll(Job::Kind::Network, kNetworkPatience);
  Stall(FrameSeconds());
  for (; !waiting_.empty() && waiting_.front().stamp <= Now(); waiting_.pop_front()) {
    loop_.Post(waiting_.front());
  }
  loop_.Frame();
}

void SimulatedMachine::Stall(double seconds) {
  clock_.Advance(seconds);
  Mixer& mixer = Mixer::Instance();
  const int64_t due = std::llround(Now() * audioRate_ * kMixRate);
  while (recording_ && samplesPlayed_ < due) {
    const int64_t count = std::min(kBufferSamples, due - samplesPlayed_);
    recording_->resize(recording_->size() + 2 * count);
    mixer.DecodeAhead();
    mixer.Mix(std::span(*recording_).last(2 * count));
    samplesPlayed_ += count;
  }
  mixer.Skip(due - std::exchange(samplesPlayed_, due));
  mixer.MarkHeard(Now(), 0);
}

std::vector<float> SimulatedMachine::StopRecording() {
  return std::exchange(recording_, std::nullopt).value_or(std::vector<float>());
}

}  // namespace support
