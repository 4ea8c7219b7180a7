// How far behind the game's clock its sound is heard through a sound server. Clicks are laid at
// known times of the mixer's timeline and played through the engine's own sound path while the
// game's clock runs as a frame loop would run it; a stream of our own records the server's speakers
// and says, from the server's timing, when each recorded sample was heard. At the moment each click
// was heard, the clock's time minus the click's own is how late the song is heard: what a player
// hears behind the beat that the stage shows and judges.
//
// usage: heard-late LABEL SECONDS [SOURCE]
//   SOURCE is the source to record, "speakers.monitor" by default. The sound path is the game's:
//   SDL_AUDIODRIVER=pulseaudio sends it through SDL's driver to the same server.

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"
#include "engine/audio/voice.h"
#include "engine/base/clock.h"
#include "engine/loop/frame_clock.h"
#include "engine/window/sound_card.h"
#include "support/sound_file.h"
#include "support/temp_folder.h"

namespace {

using engine::kMixRate;
using std::chrono::milliseconds;

/// A quarter of a second, so that a click's place in the recording is never in doubt for a lateness
/// under an eighth of a second, with its click a little in so that no fade at a loop's seam meets
/// it.
constexpr int kClipFrames = kMixRate / 4;
constexpr int kClickFrame = kMixRate / 20;
constexpr float kClick = 0.8f;
/// Two clicks in one stretch of sound are this close to a whole number of clips apart: a loopback
/// that follows another clock resamples by less.
constexpr int64_t kLeeway = 2;
/// Clicks under 16 bits of the sink's own format come back above this, and nothing else does.
constexpr float kHeard = 0.4f;
/// The clock follows the mixer within about a second of its first report, and jumps the timeline
/// once as it starts to; clicks begin after that.
constexpr double kSettleSeconds = 3;
/// A frame loop at 60 frames a second.
constexpr milliseconds kFrame{16};

/// Records one source of the server with its own loop, and notes after each read what the server
/// says is being heard of it at that moment.
class Recorder {
 public:
  /// At the wall time `wall`, the recording's `frame` was being heard; `held` frames had come.
  struct Stamp {
    double wall;
    double frame;
    int64_t held;
  };

  explicit Recorder(const char* source);
  Recorder(const Recorder&) = delete;
  ~Recorder();

  /// The left channel, and the stamps; call once the recording has stopped.
  std::vector<float> left;
  std::vector<Stamp> stamps;

  void Stop();

 private:
  static void Read(pa_stream* stream, size_t bytes, void* self);

  pa_threaded_mainloop* loop_ = pa_threaded_mainloop_new();
  pa_context* context_ = nullptr;
  pa_stream* stream_ = nullptr;
  const engine::SteadyClock clock_;
};

Recorder::Recorder(const char* source) {
  context_ = pa_context_new(pa_threaded_mainloop_get_api(loop_), "heard-late");
  const auto signal = [](auto*, void* loop) {
    pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(loop), 0);
  };
  pa_context_set_state_callback(context_, signal, loop_);
  if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
    throw std::runtime_error("no sound server");
  }
  pa_threaded_mainloop_lock(loop_);
  pa_threaded_mainloop_start(loop_);
  while (pa_context_get_state(context_) != PA_CONTEXT_READY) {
    if (!PA_CONTEXT_IS_GOOD(pa_context_get_state(context_))) {
      throw std::runtime_error("the sound server turned us away");
    }
    pa_threaded_mainloop_wait(loop_);
  }
  const pa_sample_spec format{.format = PA_SAMPLE_FLOAT32NE, .rate = kMixRate, .channels = 2};
  stream_ = pa_stream_new(context_, "Speakers", &format, nullptr);
  pa_stream_set_state_callback(stream_, signal, loop_);
  pa_stream_set_read_callback(stream_, Read, this);
  // Small fragments, so that the server's account is read often.
  const pa_buffer_attr buffer{
      .maxlength = UINT32_MAX,
      .tlength = UINT32_MAX,
      .prebuf = UINT32_MAX,
      .minreq = UINT32_MAX,
      .fragsize = static_cast<uint32_t>(kMixRate / 200 * 2 * sizeof(float))};
  const auto flags = static_cast<pa_stream_flags_t>(
      PA_STREAM_ADJUST_LATENCY | PA_STREAM_AUTO_TIMING_UPDATE | PA_STREAM_INTERPOLATE_TIMING);
  pa_stream_connect_record(stream_, source, &buffer, flags);
  while (pa_stream_get_state(stream_) != PA_STREAM_READY) {
    if (!PA_STREAM_IS_GOOD(pa_stream_get_state(stream_))) {
      throw std::runtime_error(std::string("cannot record ") + source);
    }
    pa_threaded_mainloop_wait(loop_);
  }
  pa_threaded_mainloop_unlock(loop_);
}

void Recorder::Read(pa_stream* stream, size_t, void* self) {
  auto& recorder = *static_cast<Recorder*>(self);
  while (pa_stream_readable_size(stream) > 0) {
    const void* data = nullptr;
    size_t bytes = 0;
    if (pa_stream_peek(stream, &data, &bytes) < 0 || bytes == 0) break;
    const auto* samples = static_cast<const float*>(data);
    const size_t frames = bytes / (2 * sizeof(float));
    // A hole in the recording is silence, and keeps its place.
    for (size_t i = 0; i < frames; ++i) recorder.left.push_back(samples ? samples[2 * i] : 0);
    pa_stream_drop(stream);
  }
  // For a monitor, the stream's time is the sample that its sink is playing now.
  pa_usec_t time = 0;
  if (pa_stream_get_time(stream, &time) < 0) return;
  recorder.stamps.push_back({recorder.clock_.Seconds(), static_cast<double>(time) * kMixRate / 1e6,
                             std::ssize(recorder.left)});
}

void Recorder::Stop() {
  if (!stream_) return;
  pa_threaded_mainloop_lock(loop_);
  pa_stream_set_read_callback(stream_, nullptr, nullptr);
  pa_stream_disconnect(stream_);
  pa_stream_unref(stream_);
  stream_ = nullptr;
  pa_threaded_mainloop_unlock(loop_);
}

Recorder::~Recorder() {
  Stop();
  pa_threaded_mainloop_lock(loop_);
  pa_context_disconnect(context_);
  pa_context_unref(context_);
  pa_threaded_mainloop_unlock(loop_);
  pa_threaded_mainloop_stop(loop_);
  pa_threaded_mainloop_free(loop_);
}

engine::AudioClipRef Clicks() {
  std::vector<float> stereo(size_t{2} * kClipFrames);
  stereo[2 * kClickFrame] = stereo[2 * kClickFrame + 1] = kClick;
  const support::TempFolder folder;
  if (!support::WriteWav(folder / "clicks.wav", stereo)) return nullptr;
  return *engine::AudioClip::FromFile(folder / "clicks.wav");
}

/// The clock's time at each frame: wall time and game time.
struct Frame {
  double wall;
  double seconds;
};

/// The clock's time at `wall`, between the frames around it.
double ClockAt(const std::vector<Frame>& frames, double wall) {
  const auto after = std::ranges::lower_bound(frames, wall, {}, &Frame::wall);
  if (after == frames.begin() || after == frames.end()) return NAN;
  const auto before = after - 1;
  const double share = (wall - before->wall) / (after->wall - before->wall);
  return before->seconds + share * (after->seconds - before->seconds);
}

double Quantile(std::vector<double> values, double share) {
  if (values.empty()) return NAN;
  std::ranges::sort(values);
  return values[static_cast<size_t>(std::lround(share * static_cast<double>(values.size() - 1)))];
}

/// The first sample of each click in the recording.
std::vector<int64_t> FindClicks(const std::vector<float>& left) {
  std::vector<int64_t> clicks;
  for (int64_t i = 0; i < std::ssize(left); ++i) {
    if (std::abs(left[i]) < kHeard) continue;
    if (clicks.empty() || i - clicks.back() > kClipFrames / 2) clicks.push_back(i);
  }
  return clicks;
}

/// Prints how late the clicks were heard behind the clock.
void Report(const char* label, const Recorder& recorder, const std::vector<Frame>& frames,
            int64_t firstClick) {
  // When the recording's first sample was heard, by the server's account of each moment. The
  // account jitters by milliseconds with the time that its replies take on a busy machine, so the
  // median of a run is taken.
  std::vector<double> heardAt;
  // And no later than when it reached us: of the many reads, the quickest were the least delayed.
  double reachedBy = INFINITY;
  for (const auto& stamp : recorder.stamps) {
    if (stamp.held < kMixRate) continue;
    heardAt.push_back(stamp.wall - stamp.frame / kMixRate);
    reachedBy = std::min(reachedBy, stamp.wall - static_cast<double>(stamp.held - 1) / kMixRate);
  }
  const double origin = Quantile(heardAt, 0.5);

  const auto clicks = FindClicks(recorder.left);
  std::vector<double> late, lateReached;
  int gaps = 0;
  int64_t click = firstClick;
  for (size_t i = 0; i < clicks.size(); ++i) {
    // Where the sound stopped and went on later, the clicks are further apart than the clip.
    if (i > 0) {
      const int64_t apart = clicks[i] - clicks[i - 1];
      const int64_t clips =
          std::max<int64_t>(1, std::llround(static_cast<double>(apart) / kClipFrames));
      if (std::abs(apart - clips * kClipFrames) > kLeeway) ++gaps;
      click += clips * kClipFrames;
    }
    const double seconds = static_cast<double>(click) / kMixRate;
    const double into = static_cast<double>(clicks[i]) / kMixRate;
    late.push_back(ClockAt(frames, origin + into) - seconds);
    lateReached.push_back(ClockAt(frames, reachedBy + into) - seconds);
  }
  std::erase_if(late, [](double value) { return std::isnan(value); });
  std::erase_if(lateReached, [](double value) { return std::isnan(value); });
  const auto ms = [](double seconds) { return 1000 * seconds; };
  std::printf(
      "%s: heard %.1f ms behind the clock (median of %zu clicks; 5%% to 95%%: %.1f to %.1f ms,"
      " all within %.1f to %.1f ms); it reached the recorder %.1f ms behind;"
      " the server's account within %.1f ms%s\n",
      label, ms(Quantile(late, 0.5)), late.size(), ms(Quantile(late, 0.05)),
      ms(Quantile(late, 0.95)), ms(Quantile(late, 0)), ms(Quantile(late, 1)),
      ms(Quantile(lateReached, 0.5)), ms(Quantile(heardAt, 0.95) - Quantile(heardAt, 0.05)),
      gaps ? (", the sound broke off " + std::to_string(gaps) + " times").c_str() : "");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: heard-late LABEL SECONDS [SOURCE]\n");
    return 2;
  }
  const double seconds = std::stod(argv[2]);
  const engine::AudioClipRef clip = Clicks();
  engine::Mixer& mixer = engine::Mixer::Instance();
  const engine::SteadyClock wall;

  auto card = std::make_unique<engine::SoundCard>();
  Recorder recorder(argc > 3 ? argv[3] : "speakers.monitor");
  engine::FrameClock clock(wall, 0);
  std::vector<Frame> frames;
  auto next = std::chrono::steady_clock::now();
  int64_t firstClick = -1;
  const double start = wall.Seconds();
  for (double now = start; now < start + kSettleSeconds + seconds; now = wall.Seconds()) {
    clock.Advance();
    frames.push_back({now, clock.At(now)});
    if (firstClick < 0 && now > start + kSettleSeconds) {
      auto voice = std::make_shared<engine::Voice>(clip);
      voice->startSample = mixer.Head() + kMixRate / 2;
      voice->loop = true;
      firstClick = voice->startSample + kClickFrame;
      mixer.Add(voice);
    }
    std::this_thread::sleep_until(next += kFrame);
  }
  recorder.Stop();
  card.reset();
  Report(argv[1], recorder, frames, firstClick);
}
