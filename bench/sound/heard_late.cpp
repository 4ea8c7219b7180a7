// How far behind the game's clock its sound is heard through a sound server, and how long after
// the game starts a new sound it is heard. Clicks are laid at known times of the mixer's timeline
// and played through the engine's own sound path while the game's clock runs as a frame loop would
// run it; a stream of our own records the server's speakers and says, from the server's timing,
// when each recorded sample was heard. At the moment each click was heard, the clock's time minus
// the click's own is how late the song is heard: what a player hears behind the beat that the
// stage shows and judges. Then single clicks are started on the clock as the game starts a tap's
// sound, and the time from each start to when it was heard is the latency of a new sound.
//
// usage: heard-late LABEL SECONDS [SOURCE] [--json] [--every] [--new-sounds N]
//   SOURCE is the source to record, "speakers.monitor" by default. The sound path is the game's:
//   SDL_AUDIODRIVER=pulseaudio sends it through SDL's driver to the same server. With --json the
//   figures come as one line of JSON, for a test or a script to read; --every prints each click.
//   N new sounds are started, 24 by default. Standard error tells, among the engine's lines, the
//   priority that the thread that mixes was granted and who granted it.

#include <pulse/pulseaudio.h>

#include <nlohmann/json.hpp>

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
#include "engine/base/log.h"
#include "engine/loop/frame_clock.h"
#include "engine/window/sound_card.h"
#include "support/sound_file.h"
#include "support/temp_folder.h"

namespace {

using engine::kMixRate;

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
/// The clock follows the mixer from its first report, and jumps the timeline once as it starts
/// to; the first click is heard about a second after the sound starts.
constexpr double kSettleSeconds = 0.5;
/// A frame loop at 60 frames a second.
constexpr std::chrono::microseconds kFrame{16'667};
/// New sounds, each started this long after the last: far enough apart that a lateness under an
/// eighth of a second tells which is which.
constexpr int kNewSounds = 24;
constexpr double kNewSoundApart = 0.3;
/// And a share of this much more, a different one each time, so that they start at every phase of
/// the server's cycles as a player's taps do. On the frames alone they would not: a 48 kHz graph's
/// cycle of 128 frames goes into 16 ms six times, and every sound would wait the same.
constexpr double kNewSoundSpread = 0.025;

/// When the `index`th new sound starts, on the wall clock.
double NewSoundAt(double loopEnds, int64_t index) {
  // The golden ratio's fraction, times each index, spreads the shares evenly over the whole.
  const double share = std::fmod(static_cast<double>(index) * 0.6180339887498949, 1.0);
  return loopEnds + kNewSoundApart * static_cast<double>(index + 1) + share * kNewSoundSpread;
}
/// How much the recorder is given at a time: little, so that the server's account is read often.
constexpr int kRecordFrames = kMixRate / 200;

/// Records one source of the server with its own loop, and notes after each read what the server
/// says is being heard of it at that moment.
class Recorder {
 public:
  /// At the wall time `wall`, the recording's `frame` was being heard by the server's account;
  /// `held` frames had come.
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
  /// Whether the server gave its sink's latency, as PulseAudio does and PipeWire does not.
  bool sinkLatency = false;

  /// Waits for the first of the recording.
  void Await();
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
  const pa_buffer_attr buffer{.maxlength = UINT32_MAX,
                              .tlength = UINT32_MAX,
                              .prebuf = UINT32_MAX,
                              .minreq = UINT32_MAX,
                              .fragsize = kRecordFrames * 2 * sizeof(float)};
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
  const pa_timing_info* timing = pa_stream_get_timing_info(stream);
  if (timing && timing->sink_usec > 0) recorder.sinkLatency = true;
  recorder.stamps.push_back({recorder.clock_.Seconds(), static_cast<double>(time) * kMixRate / 1e6,
                             std::ssize(recorder.left)});
  pa_threaded_mainloop_signal(recorder.loop_, 0);
}

void Recorder::Await() {
  pa_threaded_mainloop_lock(loop_);
  while (stamps.empty()) pa_threaded_mainloop_wait(loop_);
  pa_threaded_mainloop_unlock(loop_);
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

/// A click `at` frames into a clip of `frames`.
engine::AudioClipRef Click(int frames, int at) {
  std::vector<float> stereo(size_t{2} * frames);
  stereo[2 * at] = stereo[2 * at + 1] = kClick;
  const support::TempFolder folder;
  if (!support::WriteWav(folder / "click.wav", stereo)) return nullptr;
  return *engine::AudioClip::FromFile(folder / "click.wav");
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

/// No later than when the recording's first sample reached us, by the reads that were least
/// delayed.
double ReachedBy(const Recorder& recorder) {
  double reachedBy = INFINITY;
  for (const auto& stamp : recorder.stamps) {
    reachedBy = std::min(reachedBy, stamp.wall - static_cast<double>(stamp.held - 1) / kMixRate);
  }
  return reachedBy;
}

/// When the recording's first sample was heard. PulseAudio's account of each moment jitters by
/// milliseconds with the time that its replies take on a busy machine, so the median of a run is
/// taken. PipeWire's moves a whole quantum at a time and drifts by as much as two of them over a
/// run, so there it is read from when the samples came: the monitor gets a quantum at each cycle
/// of the graph, as the sink begins to play it, so each is heard until a cycle after it came. The
/// reads that end a quantum and came soonest say when, and the median time between the cycles'
/// reads how long a cycle is, although a busy machine may split one's now and then.
double Origin(const Recorder& recorder) {
  if (recorder.sinkLatency) {
    std::vector<double> heardAt;
    for (const auto& stamp : recorder.stamps) {
      if (stamp.held >= kMixRate) heardAt.push_back(stamp.wall - stamp.frame / kMixRate);
    }
    return Quantile(heardAt, 0.5);
  }
  // Reads less than a millisecond apart bring the same cycle's samples.
  constexpr double kSameCycle = 0.001;
  std::vector<double> cycles;
  for (size_t i = 1; i < recorder.stamps.size(); ++i) {
    const double apart = recorder.stamps[i].wall - recorder.stamps[i - 1].wall;
    if (apart >= kSameCycle) cycles.push_back(apart);
  }
  return ReachedBy(recorder) + Quantile(cycles, 0.5);
}

/// How far the server's account of when the recording began wanders over the run.
double AccountSpread(const Recorder& recorder) {
  std::vector<double> heardAt;
  for (const auto& stamp : recorder.stamps) {
    if (stamp.held >= kMixRate) heardAt.push_back(stamp.wall - stamp.frame / kMixRate);
  }
  return Quantile(heardAt, 0.95) - Quantile(heardAt, 0.05);
}

/// What the frame loop did, for the recording to be read against.
struct Run {
  double start = 0;
  std::vector<Frame> frames;
  /// The timeline's sample of the first of the looped clicks.
  int64_t firstClick = -1;
  /// When each new sound was started.
  std::vector<double> starts;
};

struct Spread {
  double low, median, high;
};

Spread SpreadOf(const std::vector<double>& values) {
  return {Quantile(values, 0.05), Quantile(values, 0.5), Quantile(values, 0.95)};
}

nlohmann::json Milliseconds(const Spread& spread) {
  return {{"p5", 1000 * spread.low}, {"median", 1000 * spread.median}, {"p95", 1000 * spread.high}};
}

/// Prints how late the clicks were heard behind the clock, and how long new sounds took.
void Report(const char* label, const Recorder& recorder, const Run& run, bool json, bool every) {
  const double origin = Origin(recorder);
  const double reachedBy = ReachedBy(recorder);
  const auto clicks = FindClicks(recorder.left);
  std::vector<double> late, lateReached, newSounds;
  int gaps = 0;
  int64_t click = run.firstClick;
  const auto ms = [](double seconds) { return 1000 * seconds; };
  for (size_t i = 0; i < clicks.size(); ++i) {
    const double into = static_cast<double>(clicks[i]) / kMixRate;
    const double heard = origin + into;
    if (!run.starts.empty() && heard > run.starts.front()) {
      // A new sound: heard after the last start before it.
      const auto after = std::ranges::upper_bound(run.starts, heard);
      const double latency = heard - *(after - 1);
      if (latency < kNewSoundApart) newSounds.push_back(latency);
      if (every)
        std::printf("new sound, %.3f s in: heard %.1f ms later\n", heard - run.start, ms(latency));
      continue;
    }
    // Where the sound stopped and went on later, the clicks are further apart than the clip.
    if (i > 0) {
      const int64_t apart = clicks[i] - clicks[i - 1];
      const int64_t clips =
          std::max<int64_t>(1, std::llround(static_cast<double>(apart) / kClipFrames));
      if (std::abs(apart - clips * kClipFrames) > kLeeway) ++gaps;
      click += clips * kClipFrames;
    }
    const double seconds = static_cast<double>(click) / kMixRate;
    late.push_back(ClockAt(run.frames, heard) - seconds);
    lateReached.push_back(ClockAt(run.frames, reachedBy + into) - seconds);
    if (every)
      std::printf("click, %.3f s in: %.1f ms behind\n", heard - run.start, ms(late.back()));
  }
  std::erase_if(late, [](double value) { return std::isnan(value); });
  std::erase_if(lateReached, [](double value) { return std::isnan(value); });
  const Spread lateness = SpreadOf(late);
  const Spread newSound = SpreadOf(newSounds);
  const double account = AccountSpread(recorder);
  if (json) {
    const nlohmann::json figures = {{"label", label},
                                    {"late", Milliseconds(lateness)},
                                    {"clicks", late.size()},
                                    {"first", late.empty() ? NAN : ms(late.front())},
                                    {"reached", ms(Quantile(lateReached, 0.5))},
                                    {"account", ms(account)},
                                    {"breaks", gaps},
                                    {"newSound", Milliseconds(newSound)},
                                    {"newSounds", newSounds.size()}};
    std::printf("%s\n", figures.dump().c_str());
    return;
  }
  std::printf(
      "%s: heard %.1f ms behind the clock (median of %zu clicks; 5%% to 95%%: %.1f to %.1f ms,"
      " all within %.1f to %.1f ms); it reached the recorder %.1f ms behind;"
      " the server's account within %.1f ms%s. A new sound is heard %.1f ms after it starts"
      " (median of %zu; 5%% to 95%%: %.1f to %.1f ms)\n",
      label, ms(lateness.median), late.size(), ms(lateness.low), ms(lateness.high),
      ms(Quantile(late, 0)), ms(Quantile(late, 1)), ms(Quantile(lateReached, 0.5)), ms(account),
      gaps ? (", the sound broke off " + std::to_string(gaps) + " times").c_str() : "",
      ms(newSound.median), newSounds.size(), ms(newSound.low), ms(newSound.high));
}

/// Runs a frame loop for `seconds` of looped clicks, then starts new sounds one at a time.
Run Play(double seconds, int newSounds, const engine::SteadyClock& wall) {
  const engine::AudioClipRef loop = Click(kClipFrames, kClickFrame);
  const engine::AudioClipRef single = Click(kClickFrame, 0);
  engine::Mixer& mixer = engine::Mixer::Instance();
  engine::FrameClock clock(wall, 0);
  Run run{.start = wall.Seconds()};
  std::shared_ptr<engine::Voice> clicks;
  const double loopEnds = run.start + kSettleSeconds + seconds;
  const double end = NewSoundAt(loopEnds, newSounds) + kNewSoundApart;
  auto next = std::chrono::steady_clock::now();
  for (double now = run.start; now < end; now = wall.Seconds()) {
    if (std::chrono::steady_clock::now() >= next) {
      clock.Advance();
      run.frames.push_back({now, clock.At(now)});
      next += kFrame;
    }
    if (!clicks && now > run.start + kSettleSeconds) {
      clicks = std::make_shared<engine::Voice>(loop);
      const engine::Voice::Placement placement{.startSample = mixer.Head() + kMixRate / 2,
                                               .loop = true};
      run.firstClick = placement.startSample + kClickFrame;
      mixer.Place(clicks, placement);
    }
    if (clicks && now > loopEnds && clicks->Placed().stopSample == engine::Voice::kNever) {
      mixer.Stop(*clicks, mixer.Head());
    }
    const bool more = std::ssize(run.starts) < newSounds;
    const double nextStart = NewSoundAt(loopEnds, std::ssize(run.starts));
    if (more && now >= nextStart) {
      // As a tap's sound is started: at the game's time, or at once if that has been mixed.
      mixer.Place(std::make_shared<engine::Voice>(single),
                  {.startSample = std::llround(clock.At(now) * kMixRate)}, true);
      run.starts.push_back(now);
    }
    auto wake = next;
    if (more && nextStart > now) {
      wake = std::min(wake, std::chrono::steady_clock::now() +
                                std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                    std::chrono::duration<double>(nextStart - now)));
    }
    std::this_thread::sleep_until(wake);
  }
  return run;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> words(argv + 1, argv + argc);
  const auto flag = [&](const char* name) { return std::erase(words, name) > 0; };
  const bool json = flag("--json");
  const bool every = flag("--every");
  int newSounds = kNewSounds;
  if (const auto option = std::ranges::find(words, "--new-sounds"); option + 1 < words.end()) {
    newSounds = std::stoi(*(option + 1));
    words.erase(option, option + 2);
  }
  if (words.size() < 2) {
    std::fprintf(stderr,
                 "usage: heard-late LABEL SECONDS [SOURCE] [--json] [--every] [--new-sounds N]\n");
    return 2;
  }
  engine::Log::PrintFrom(engine::Log::Level::Info);
  const engine::SteadyClock wall;
  // Recording before the game's sound starts, so that its first click is heard.
  Recorder recorder(words.size() > 2 ? words[2].c_str() : "speakers.monitor");
  recorder.Await();
  auto card = std::make_unique<engine::SoundCard>();
  const Run run = Play(std::stod(words[1]), newSounds, wall);
  recorder.Stop();
  card.reset();
  Report(words[0].c_str(), recorder, run, json, every);
}
