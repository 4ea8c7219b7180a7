// The sound through a real sound server as a player's desktop treats it: the server restarted
// under the music, a new sound that must be heard as soon as the game starts it, a real-time
// priority that the machine grants or refuses, and a server that takes the connection and never
// answers.

#include <gmock/gmock.h>
#include <pulse/error.h>
#include <pulse/simple.h>
#include <sched.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <future>

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/loop/frame_clock.h"
#include "engine/window/sound_card.h"
#include "support/child_process.h"
#include "support/game_home.h"
#include "support/sound_alone.h"
#include "support/sound_file.h"
#include "support/sound_server.h"
#include "support/virtual_screen.h"

namespace {

using namespace engine;
using namespace std::chrono_literals;
using support::ChildProcess;
using support::Repeat;
using support::ServerKind;
using testing::DoubleNear;
using testing::Each;
using testing::HasSubstr;
using testing::Not;
using Words = std::vector<std::string>;

/// A quarter of a second with a click a little in, so that no fade at a loop's seam meets it: a
/// click's place is never in doubt for a lateness under an eighth of a second.
constexpr int kClipFrames = kMixRate / 4;
constexpr int kClickFrame = kMixRate / 20;
/// Clicks come back above this, and nothing else does.
constexpr float kHeard = 0.4f;
/// How far from the clock the sound may be heard and still be in time: a tenth of what a player
/// notices, and several times the jitter of the server's account of when it was heard.
constexpr double kInTime = 0.010;

/// A quarter of a second that clicks at `frame`.
AudioClipRef Click(int frame) {
  std::vector<float> stereo(size_t{2} * kClipFrames);
  stereo[2 * frame] = stereo[2 * frame + 1] = 0.8f;
  const support::TempFolder folder;
  EXPECT_TRUE(support::WriteWav(folder / "click.wav", stereo));
  return *AudioClip::FromFile(folder / "click.wav");
}

double Median(std::vector<double> values) {
  if (values.empty()) return NAN;
  std::ranges::nth_element(values, values.begin() + std::ssize(values) / 2);
  return values[values.size() / 2];
}

/// What the server's speakers played, and when each sample was heard by the steady clock.
struct Heard {
  std::vector<float> left;
  double start = NAN;

  double At(int64_t frame) const { return start + static_cast<double>(frame) / kMixRate; }
  /// The first frame of each click.
  std::vector<int64_t> Clicks() const {
    std::vector<int64_t> clicks;
    for (int64_t i = 0; i < std::ssize(left); ++i) {
      if (std::abs(left[i]) < kHeard) continue;
      if (clicks.empty() || i - clicks.back() > kClipFrames / 2) clicks.push_back(i);
    }
    return clicks;
  }
};

/// Records the speakers of the server that the environment names. After each read the server's
/// account of the recording's latency says when the next frame to come was heard; that account
/// jitters with the time that its replies take, so the median is taken.
Heard Record(std::chrono::milliseconds length) {
  constexpr int kRead = kMixRate / 200;
  const pa_sample_spec format{.format = PA_SAMPLE_FLOAT32NE, .rate = kMixRate, .channels = 2};
  const pa_buffer_attr buffer{.maxlength = UINT32_MAX,
                              .tlength = UINT32_MAX,
                              .prebuf = UINT32_MAX,
                              .minreq = UINT32_MAX,
                              .fragsize = kRead * 2 * sizeof(float)};
  int error = 0;
  pa_simple* stream = pa_simple_new(nullptr, "test", PA_STREAM_RECORD, "speakers.monitor",
                                    "Speakers", &format, nullptr, &buffer, &error);
  if (!stream) throw std::runtime_error(std::string("cannot record: ") + pa_strerror(error));
  Heard heard;
  std::vector<double> starts;
  std::vector<float> block(2 * kRead);
  const SteadyClock clock;
  while (std::ssize(heard.left) < length.count() * kMixRate / 1000) {
    if (pa_simple_read(stream, block.data(), block.size() * sizeof(float), &error) < 0) break;
    for (int i = 0; i < kRead; ++i) heard.left.push_back(block[2 * i]);
    const pa_usec_t latency = pa_simple_get_latency(stream, &error);
    const double now = clock.Seconds();
    starts.push_back(now - static_cast<double>(latency) / 1e6 -
                     static_cast<double>(heard.left.size()) / kMixRate);
  }
  pa_simple_free(stream);
  heard.start = Median(starts);
  return heard;
}

/// The game's clock, run as a frame loop runs it beside the sound card: the one thread that tells
/// the mixer what to do, as the game's is.
class GameClock {
 public:
  GameClock()
      : thread_([this](const std::stop_token& stop) {
          FrameClock clock(wall_, 0);
          for (auto next = std::chrono::steady_clock::now(); !stop.stop_requested();) {
            clock.Advance();
            const double now = wall_.Seconds();
            {
              const std::scoped_lock lock(mutex_);
              frames_.emplace_back(now, clock.At(now));
              for (const auto& action : actions_) action(now);
              actions_.clear();
            }
            std::this_thread::sleep_until(next += 16ms);
          }
        }) {}

  /// Runs `action(now)` at the next frame.
  void Post(std::function<void(double)> action) {
    const std::scoped_lock lock(mutex_);
    actions_.push_back(std::move(action));
  }
  /// The clock's time when the steady clock read `wall`.
  double At(double wall) const {
    const std::scoped_lock lock(mutex_);
    const auto after = std::ranges::lower_bound(frames_, wall, {}, &Frame::first);
    if (after == frames_.begin() || after == frames_.end()) return NAN;
    const auto before = after - 1;
    const double share = (wall - before->first) / (after->first - before->first);
    return before->second + share * (after->second - before->second);
  }

 private:
  using Frame = std::pair<double, double>;
  const SteadyClock wall_;
  mutable std::mutex mutex_;
  std::vector<Frame> frames_;
  std::vector<std::function<void(double)>> actions_;
  std::jthread thread_;
};

/// The engine's own sound path through a real server, with the game's clock run beside it.
class Clicks : public testing::Test {
 protected:
  const support::SoundAlone alone_;
  void Start(const support::RealSoundServer& server) {
    for (const std::string& word : server.Environment()) putenv(strdup(word.c_str()));
    card_.emplace();
    clock_.emplace();
  }

  /// Lays a click every quarter second on the mixer's timeline, from half a second on.
  void Loop() {
    clock_->Post([this](double) {
      const Voice::Placement placement{.startSample = Mixer::Instance().Head() + kMixRate / 2,
                                       .loop = true};
      firstClick_ = placement.startSample + kClickFrame;
      Mixer::Instance().Place(std::make_shared<Voice>(click_), placement);
    });
  }

  /// How far behind the clock each click was heard.
  std::vector<double> Lateness(const Heard& heard) const {
    // Until the clock's frames reach past the last click, which may have been heard just now.
    std::this_thread::sleep_for(40ms);
    std::vector<double> late;
    for (const int64_t click : heard.Clicks()) {
      const double behind =
          clock_->At(heard.At(click)) * kMixRate - static_cast<double>(firstClick_);
      late.push_back(std::remainder(behind, kClipFrames) / kMixRate);
    }
    return late;
  }

  /// How many warnings say `words`.
  int Said(std::string_view words) const { return Logged(words, true); }
  /// How many lines of the log say `words`, warnings or not.
  int Told(std::string_view words) const { return Logged(words, false); }

  const AudioClipRef click_ = Click(kClickFrame);
  mutable std::mutex logged_;
  std::vector<std::pair<Log::Level, std::string>> lines_;
  Log::Subscription listener_ = Log::Subscribe([this](Log::Level level, std::string_view line) {
    const std::scoped_lock lock(logged_);
    lines_.emplace_back(level, line);
  });
  std::optional<SoundCard> card_;
  std::optional<GameClock> clock_;
  std::atomic<int64_t> firstClick_ = 0;

 private:
  int Logged(std::string_view words, bool warnings) const {
    const std::scoped_lock lock(logged_);
    return static_cast<int>(std::ranges::count_if(lines_, [&](const auto& logged) {
      return (!warnings || logged.first != Log::Level::Info) &&
             logged.second.find(words) != std::string::npos;
    }));
  }
};

struct Restart {
  ServerKind server;
  /// Through SDL's own driver to the server.
  bool sdl;
  /// How far from the clock a click may be heard.
  double inTime = kInTime;
};

/// Waits up to `wait` until something plays to the server.
bool Playing(const support::RealSoundServer& server, std::chrono::milliseconds wait) {
  Words command{"env"};
  for (const std::string& word : server.Environment()) command.push_back(word);
  command.insert(command.end(), {"sh", "-c", "pactl list short sink-inputs | grep -q ."});
  for (auto end = std::chrono::steady_clock::now() + wait;;) {
    if (ChildProcess(command).Wait() == 0) return true;
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(20ms);
  }
}

class ServerRestart : public Clicks, public testing::WithParamInterface<Restart> {};

TEST_P(ServerRestart, TheMusicIsHeardAgainSoonAfterTheServerReturnsAndInTime) {
  const auto server = support::StartSoundServer(GetParam().server);
  if (GetParam().sdl) setenv("SDL_AUDIODRIVER", "pulseaudio", 1);
  Start(*server);
  Loop();
  std::this_thread::sleep_for(1500ms);
  const auto before = Lateness(Record(2s));
  ASSERT_THAT(before, testing::SizeIs(testing::Ge(6)));
  // On a machine busy with builds the new stream may run dry once as it starts, and grow: the clock
  // then eases the gap in by the next click. That is no part of what the restart is judged on.
  EXPECT_NEAR(before.front(), 0, 0.1);
  EXPECT_THAT(std::vector(before.begin() + 1, before.end()), Each(DoubleNear(0, GetParam().inTime)))
      << "behind the clock before the server stopped";

  server->Stop();
  std::this_thread::sleep_for(2s);
  server->Start();
  // PulseAudio's null sink renders its first two seconds at once as it starts, so that nothing
  // could be heard sooner: the game's stream is looked for on the server instead, and the speakers
  // are recorded after.
  ASSERT_TRUE(Playing(*server, 2s)) << "no stream 2 s after the server's return";
  const Heard heard = Record(3s);
  // Every click, and each where the clock says, since it went on while the server was away.
  const auto after = Lateness(heard);
  EXPECT_THAT(after, testing::SizeIs(testing::Ge(11)));
  // The first may be out while SDL's device fills its buffer, and the clock eases it in.
  ASSERT_FALSE(after.empty());
  EXPECT_NEAR(after.front(), 0, 0.1);
  EXPECT_THAT(std::vector(after.begin() + 1, after.end()), Each(DoubleNear(0, GetParam().inTime)))
      << "behind the clock after the return";
  EXPECT_EQ(Said(GetParam().sdl ? "device has gone" : "server has stopped"), 1);
}

INSTANTIATE_TEST_SUITE_P(Desktops, ServerRestart,
                         testing::Values(Restart{ServerKind::PulseAudio, false},
                                         Restart{ServerKind::PipeWire, false},
                                         Restart{ServerKind::PipeWirePulse, false},
                                         Restart{ServerKind::PulseAudio, true}),
                         [](const auto& info) {
                           return support::Name(info.param.server) +
                                  (info.param.sdl ? "ThroughSdl" : "");
                         });

/// PipeWire's session manager restarted alone, as an upgrade does: the game's stream loses its
/// link to the speakers, which go and come back with it, and a new one may not link the old stream
/// again, natively or through PipeWire's PulseAudio protocol. The game makes a new one.
class SessionManagerRestart : public Clicks, public testing::WithParamInterface<ServerKind> {};

TEST_P(SessionManagerRestart, TheMusicIsHeardAgainSoonAfterItReturnsAndInTime) {
  support::PipeWireServer server(44100, 0, {}, GetParam() == ServerKind::PipeWirePulse);
  Start(server);
  Loop();
  std::this_thread::sleep_for(1500ms);
  ASSERT_THAT(Lateness(Record(1s)), testing::SizeIs(testing::Ge(3))) << "heard before";

  server.RestartSessionManager();
  std::this_thread::sleep_for(2s);
  const auto after = Lateness(Record(3s));
  EXPECT_THAT(after, testing::SizeIs(testing::Ge(11))) << "heard within 2 s of the return";
  ASSERT_FALSE(after.empty());
  EXPECT_NEAR(after.front(), 0, 0.1);
  EXPECT_THAT(std::vector(after.begin() + 1, after.end()), Each(DoubleNear(0, kInTime)))
      << "behind the clock after the return";
  EXPECT_EQ(Said("server has stopped"), 1);
}

INSTANTIATE_TEST_SUITE_P(Desktops, SessionManagerRestart,
                         testing::Values(ServerKind::PipeWire, ServerKind::PipeWirePulse),
                         [](const auto& info) { return support::Name(info.param); });

/// Another program on the desktop holds PipeWire's graph at `quantum` frames a cycle, or with 0
/// lets it go again, as a player's audio tools do.
void HoldQuantum(const support::RealSoundServer& server, int quantum) {
  Words command{"env"};
  for (const std::string& word : server.Environment()) command.push_back(word);
  command.insert(command.end(), {"pw-metadata", "-n", "settings", "0", "clock.force-quantum",
                                 std::to_string(quantum)});
  EXPECT_EQ(ChildProcess(command).Wait(), 0);
}

/// PipeWire's graph changes its quantum under the game's stream as other programs come and go:
/// what is heard stays with the clock from the first cycle of the new one, back at the game's own.
/// (This recorder's account of when it heard a sample moves a quantum at a time: at 1024 frames it
/// may put the whole recording 15 ms early, and so the graph's coarse quantum is not judged here.)
class QuantumChange : public Clicks, public testing::WithParamInterface<int> {};

TEST_P(QuantumChange, TheMusicStaysInTimeWhenTheGraphComesBackToTheGamesQuantum) {
  support::PipeWireServer server;
  HoldQuantum(server, GetParam());
  Start(server);
  Loop();
  std::this_thread::sleep_for(1500ms);
  ASSERT_THAT(Lateness(Record(1s)), testing::SizeIs(testing::Ge(3)));

  HoldQuantum(server, 0);
  std::this_thread::sleep_for(500ms);
  const auto after = Lateness(Record(2s));
  EXPECT_THAT(after, testing::SizeIs(testing::Ge(7)));
  EXPECT_THAT(after, Each(DoubleNear(0, kInTime))) << "behind the clock after the change";
  EXPECT_EQ(Told("missed a cycle"), 0);
}

INSTANTIATE_TEST_SUITE_P(Desktops, QuantumChange, testing::Values(1024, 64),
                         [](const auto& info) { return "From" + std::to_string(info.param); });

/// Holds up this process's real-time threads, the one that mixes among them, for `length`: they
/// are moved to one core, where a thread above them spins, as a busy host holds up a virtual
/// machine's every thread now and then. How many were held.
int HoldUpRealTimeThreads(std::chrono::milliseconds length) {
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(0, &one);
  std::vector<std::pair<pid_t, cpu_set_t>> held;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    const pid_t thread = std::stoi(task.path().filename());
    cpu_set_t cores;
    if ((sched_getscheduler(thread) & ~SCHED_RESET_ON_FORK) != SCHED_RR ||
        sched_getaffinity(thread, sizeof cores, &cores) != 0 ||
        sched_setaffinity(thread, sizeof one, &one) != 0) {
      continue;
    }
    held.emplace_back(thread, cores);
  }
  std::jthread([&] {
    sched_setaffinity(0, sizeof one, &one);
    const sched_param top{.sched_priority = sched_get_priority_max(SCHED_FIFO)};
    pthread_setschedparam(pthread_self(), SCHED_FIFO, &top);
    for (const auto end = std::chrono::steady_clock::now() + length;
         std::chrono::steady_clock::now() < end;) {
    }
  }).join();
  for (const auto& [thread, cores] : held) sched_setaffinity(thread, sizeof cores, &cores);
  return static_cast<int>(held.size());
}

/// The steps by which the mixer's count of frames moves over `length`, watched closely: one a
/// cycle of the graph.
std::vector<int64_t> MixedSteps(std::chrono::milliseconds length) {
  std::vector<int64_t> steps;
  int64_t last = Mixer::Instance().Mixed();
  for (const auto end = std::chrono::steady_clock::now() + length;
       std::chrono::steady_clock::now() < end;) {
    std::this_thread::sleep_for(200us);
    const int64_t mixed = Mixer::Instance().Mixed();
    if (mixed != last) steps.push_back(mixed - std::exchange(last, mixed));
  }
  return steps;
}

/// The graph played a cycle without the game's sound when the thread that mixes was held up past
/// it: the stream asks for cycles twice as long, which ride out a hold-up longer than the short
/// ones did, and stays in time.
class MissedCycle : public Clicks {
 protected:
  /// The latencies that the server's nodes ask for, as it says: the game's stream is the one.
  static std::string Asked(const support::RealSoundServer& server) {
    Words command{"env"};
    for (const std::string& word : server.Environment()) command.push_back(word);
    command.insert(command.end(), {"sh", "-c", R"(pw-dump | grep -o '"node.latency": "[^"]*"')"});
    ChildProcess dump(command);
    dump.Wait();
    return dump.Output();
  }
};

TEST_F(MissedCycle, TheStreamAsksForLongerCyclesAndStaysInTime) {
  support::PipeWireServer server;
  Start(server);
  Loop();
  std::this_thread::sleep_for(1500ms);
  EXPECT_THAT(Asked(server), HasSubstr(R"("node.latency": "128/44100")"));
  EXPECT_EQ(Told("missed a cycle"), 0) << "on a quiet machine";

  // Past two cycles of 2.9 ms, so that one is missed whenever it begins.
  ASSERT_GE(HoldUpRealTimeThreads(7ms), 1);
  std::this_thread::sleep_for(500ms);
  EXPECT_EQ(Told("asking it for cycles of 256 frames"), 1);
  EXPECT_THAT(Asked(server), HasSubstr(R"("node.latency": "256/44100")"));
  EXPECT_THAT(MixedSteps(200ms),
              Each(testing::ResultOf([](int64_t step) { return step % 256; }, 0)))
      << "the graph's cycles";
  const auto after = Lateness(Record(2s));
  EXPECT_THAT(after, testing::SizeIs(testing::Ge(7)));
  ASSERT_FALSE(after.empty());
  EXPECT_THAT(std::vector(after.begin() + 1, after.end()), Each(DoubleNear(0, kInTime)))
      << "behind the clock in cycles of 256";
  EXPECT_EQ(Told("missed a cycle"), 1);
}

/// A program that stops itself at once and, once it is continued, runs a busy loop on each of
/// `$1` cores until it is told to end, when it ends them too.
constexpr auto kBusyLoops = R"(
trap '[ -z "$loops" ] || kill $loops; exit' TERM
kill -STOP $$
for core in $(seq "$1"); do
  timeout 60 sh -c 'while :; do :; done' &
  loops="$loops $!"
done
wait
)";

/// A busy loop on every core from `Begin` on, run by a program forked when this is made.
class BusyLoops {
 public:
  BusyLoops()
      : loops_({"sh", "-c", kBusyLoops, "busy-loops",
                std::to_string(std::thread::hardware_concurrency())}) {}
  BusyLoops(const BusyLoops&) = delete;
  ~BusyLoops() {
    // Told to end while it is stopped, it ends as soon as it goes on.
    kill(loops_.Pid(), SIGTERM);
    kill(loops_.Pid(), SIGCONT);
  }

  void Begin() const { kill(loops_.Pid(), SIGCONT); }

 private:
  ChildProcess loops_;
};

/// A sound that the game starts is laid at the mixer's head, and the server holds what lies before
/// it: that is how long a tap waits to be heard.
/// How soon, in seconds, through which server.
struct Soon {
  ServerKind server;
  double median;
  double most;
};

class NewSound : public Clicks, public testing::WithParamInterface<Soon> {};

TEST_P(NewSound, IsHeardSoonWithARealTimePriorityOnAQuietOrABusyMachine) {
  if (geteuid() != 0) GTEST_SKIP() << "a real-time priority needs root here";
  const auto server = support::StartSoundServer(GetParam().server);
  // The busy loops come from a program of their own, forked before the game's sound starts and
  // held until they are wanted. The game forks nothing as it plays; a fork of this process, which
  // is the game here, copies its memory while the thread that mixes waits on it.
  const BusyLoops busy;
  Start(*server);
  // Past the two seconds that the null sink renders at once as it starts.
  std::this_thread::sleep_for(2500ms);
  // Half a second a sound, at no whole number of any buffer; busy loops on every core for the
  // second half.
  const AudioClipRef tap = Click(0);
  std::mutex starting;
  std::vector<double> started;
  auto heard = std::async(std::launch::async, [] { return Record(9s); });
  for (int sound = 0; sound < 16; ++sound) {
    std::this_thread::sleep_for(493ms);
    if (sound == 8) busy.Begin();
    clock_->Post([&](double now) {
      // As the game starts an effect: now, which the mixer's head is past.
      Mixer::Instance().Place(std::make_shared<Voice>(tap), {}, true);
      const std::scoped_lock lock(starting);
      started.push_back(now);
    });
  }
  const Heard recording = heard.get();
  const std::scoped_lock lock(starting);
  std::vector<double> waits;
  for (const int64_t click : recording.Clicks()) {
    const double at = recording.At(click);
    const auto start = std::ranges::upper_bound(started, at);
    if (start != started.begin()) waits.push_back(at - *(start - 1));
  }
  ASSERT_THAT(waits, testing::SizeIs(16));
  EXPECT_THAT(waits, Each(testing::AllOf(testing::Gt(0), testing::Lt(GetParam().most))));
  std::ranges::nth_element(waits, waits.begin() + 8);
  EXPECT_LT(waits[8], GetParam().median);
}

// PulseAudio holds what the stream asks. Through PipeWire the recording's own account of when it
// heard each frame wanders by several milliseconds from run to run, which is more than this bound
// leaves: `ServiceGrants` times PipeWire's new sounds with heard-late, from when each quantum
// reaches its recorder.
INSTANTIATE_TEST_SUITE_P(Desktops, NewSound,
                         testing::Values(Soon{ServerKind::PulseAudio, 0.020, 0.020}),
                         [](const auto& info) { return support::Name(info.param.server); });

/// The real program in a window of its own, with a home of its own.
class GameWithServer : public testing::Test {
 protected:
  const support::SoundAlone alone_;
  void SetUp() override { ASSERT_TRUE(screen_.Ready()) << screen_.Output(); }

  /// `before` runs it, in an environment that holds `environment` and nothing of the test's.
  Words Game(const Words& before, const Words& environment) const {
    Words command = before;
    command.insert(command.end(), {"env", "-i", "HOME=" + home_.Path().string(), screen_.Display(),
                                   "LIBGL_ALWAYS_SOFTWARE=1",
                                   // No desktop's real-time service answers but the one we mean.
                                   "DBUS_SYSTEM_BUS_ADDRESS=unix:path=/nonexistent"});
    command.insert(command.end(), environment.begin(), environment.end());
    command.push_back((ProgramFolder() / "orvanta").string());
    return command;
  }

  support::GameHome home_;
  support::VirtualScreen screen_{"1080x1920x24"};
};

/// The threads of `process` that run at a real-time priority.
int RealTimeThreads(pid_t process) {
  int threads = 0;
  const std::filesystem::path tasks = "/proc/" + std::to_string(process) + "/task";
  for (const auto& task : std::filesystem::directory_iterator(tasks)) {
    const pid_t thread = std::stoi(task.path().filename().string());
    const int policy = sched_getscheduler(thread) & ~SCHED_RESET_ON_FORK;
    if (policy == SCHED_RR || policy == SCHED_FIFO) ++threads;
  }
  return threads;
}

int Count(const std::string& text, const std::string& words) {
  int count = 0;
  for (auto at = text.find(words); at != std::string::npos; at = text.find(words, at + 1)) ++count;
  return count;
}

struct Grant {
  std::string name;
  /// What the game runs under.
  Words before;
  bool granted;
};

class RealTime : public GameWithServer, public testing::WithParamInterface<Grant> {};

TEST_P(RealTime, TheThreadThatMixesRunsFirstWhereTheMachineAllowsAndTheMusicIsWholeEitherWay) {
  if (geteuid() != 0) GTEST_SKIP() << "granted and refused both need root here";
  const support::PulseServer server;
  ChildProcess game(Game(GetParam().before, server.Environment()));
  ASSERT_TRUE(home_.ReachHome(game, screen_)) << game.Output();
  // The thread that mixes for each way that the game may play through: PipeWire's own, and the
  // PulseAudio protocol's.
  EXPECT_EQ(RealTimeThreads(game.Pid()), GetParam().granted ? 2 : 0);
  const auto music = server.Record(4);
  EXPECT_GT(std::ranges::max(music), 0.05f) << "the home page's music is heard";
  EXPECT_THAT(support::DropOuts(music), testing::IsEmpty());
  EXPECT_EQ(game.Stop(), 0) << game.Output();
  EXPECT_EQ(Count(game.Output(), "no real-time priority"), GetParam().granted ? 0 : 1)
      << game.Output();
}

INSTANTIATE_TEST_SUITE_P(
    Machines, RealTime,
    testing::Values(Grant{"Granted", {}, true},
                    // A process that may not raise its priority and has no limit to raise it to.
                    Grant{"Refused",
                          {"prlimit", "--rtprio=0", "setpriv", "--bounding-set", "-sys_nice"},
                          false}),
    [](const auto& info) { return info.param.name; });

/// What `server` holds for the stream that plays to it, in ms, by its own account: the stream's
/// buffer and the sink's.
double Held(const support::RealSoundServer& server) {
  Words command{"env"};
  for (const std::string& word : server.Environment()) command.push_back(word);
  command.insert(command.end(),
                 {"sh", "-c",
                  "pactl list sink-inputs | awk '/(Buffer|Sink) Latency/ { held += $3 } END "
                  "{ print held / 1000 }'"});
  ChildProcess pactl(command);
  pactl.Wait();
  return std::stod(pactl.Output());
}

TEST_F(GameWithServer, HoldsMoreOnceTheStreamHasRunDry) {
  if (geteuid() != 0) GTEST_SKIP() << "a real-time priority needs root here";
  const support::PulseServer server;
  ChildProcess game(Game({}, server.Environment()));
  ASSERT_TRUE(home_.ReachHome(game, screen_)) << game.Output();
  const double before = Held(server);
  // Stalls that no buffer of a tap's length outlasts, each followed by a while to grow.
  for (int stall = 0; stall < 3; ++stall) {
    kill(game.Pid(), SIGSTOP);
    std::this_thread::sleep_for(100ms);
    kill(game.Pid(), SIGCONT);
    std::this_thread::sleep_for(500ms);
  }
  // What the server holds swings by a request's length as it asks and is given.
  EXPECT_GT(Held(server), before + 15) << "from " << before << " ms";
  EXPECT_EQ(game.Stop(), 0);
}

/// A server that takes the connection and never says a word, as one that hangs does.
class Listener {
 public:
  explicit Listener(const std::filesystem::path& path) {
    create_directories(path.parent_path());
    sockaddr_un address{.sun_family = AF_UNIX};
    path.string().copy(address.sun_path, sizeof(address.sun_path) - 1);
    bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof(address));
    listen(socket_, 16);
  }
  Listener(const Listener&) = delete;
  ~Listener() { close(socket_); }

 private:
  int socket_ = socket(AF_UNIX, SOCK_STREAM, 0);
};

TEST_F(GameWithServer, GivesUpOnOneThatNeverAnswersAndPlaysOnWithoutIt) {
  const support::TempFolder run;
  const Listener server(run / "pulse/native");
  const auto started = std::chrono::steady_clock::now();
  ChildProcess game(Game({}, {"XDG_RUNTIME_DIR=" + run.Path().string()}));
  ASSERT_TRUE(Repeat([] {}, [&] { return home_.Sent("Show_200"); })) << game.Output();
  // It starts as it would with no server, but for the deadline, and it still ends at once.
  EXPECT_LT(std::chrono::steady_clock::now() - started, 12s);
  const auto ending = std::chrono::steady_clock::now();
  EXPECT_EQ(game.Stop(), 0);
  EXPECT_LT(std::chrono::steady_clock::now() - ending, 4s);
  EXPECT_EQ(Count(game.Output(), "does not answer"), 1) << game.Output();
}

/// The ways a desktop's sound can fail under the game without it ever going silent for good: a
/// server that takes the connection and refuses the stream, a device lost with no server, and a
/// sink that stops asking for sound. SDL's device plays through ALSA's default device, which an
/// ALSA configuration of the test's own sends to a server of its own, so that what reaches it is
/// heard.
class NoSilentHole : public Clicks {
 protected:
  /// SDL's device, through ALSA, plays to `server`'s speakers. The configuration stands alone:
  /// the system's would send ALSA's default device to whichever server the environment names.
  void AlsaPlaysTo(const support::RealSoundServer& server) {
    const std::string run = server.Environment()[0].substr(std::strlen("XDG_RUNTIME_DIR="));
    const std::string pulse = "{ type pulse server \"unix:" + run + "/pulse/native\" }\n";
    ASSERT_TRUE(
        WriteFile(alsa_ / "asound.conf", "pcm.!default " + pulse + "ctl.!default " + pulse));
    setenv("ALSA_CONFIG_PATH", (alsa_ / "asound.conf").c_str(), 1);
  }

  /// A loop of the click a share of a quarter second into it, from half a second on.
  std::shared_ptr<Voice> Loop(double share) {
    auto voice = std::make_shared<Voice>(click_);
    std::promise<void> placed;
    clock_->Post([&](double) {
      const Voice::Placement placement{.startSample = Mixer::Instance().Head() + kMixRate / 2 +
                                                      std::llround(share * kClipFrames),
                                       .loop = true};
      firstClick_ = placement.startSample + kClickFrame;
      Mixer::Instance().Place(voice, placement);
      placed.set_value();
    });
    placed.get_future().wait();
    return voice;
  }

  const support::TempFolder alsa_;
  const support::TempFolder noServer_;
};

/// The clicks in what `server` plays for `seconds`.
int ClicksHeard(const support::RealSoundServer& server, int seconds) {
  const std::vector<float> stereo = server.Record(seconds);
  Heard heard;
  for (size_t i = 0; i < stereo.size(); i += 2) heard.left.push_back(stereo[i]);
  return static_cast<int>(heard.Clicks().size());
}

void Pactl(const support::RealSoundServer& server, Words words) {
  Words command{"env"};
  for (const std::string& word : server.Environment()) command.push_back(word);
  command.push_back("pactl");
  command.insert(command.end(), words.begin(), words.end());
  ChildProcess pactl(command);
  ASSERT_EQ(pactl.Wait(), 0) << pactl.Output();
}

TEST_F(NoSilentHole, AServerThatRefusesTheStreamLeavesSdlsDevicePlayingUntilTheServerPlays) {
  const support::PulseServer refusing(44'100, {}, false);
  const support::PulseServer alsa;
  AlsaPlaysTo(alsa);
  Start(refusing);
  Loop(0);
  // A click each quarter second, through the seconds in which the server is tried again.
  std::this_thread::sleep_for(1500ms);
  EXPECT_GE(ClicksHeard(alsa, 3), 10) << "SDL's device fell silent";
  EXPECT_EQ(Said("refuses"), 1);

  // The server finds a sink, and takes the game's sound back.
  Pactl(refusing, {"load-module", "module-null-sink", "sink_name=speakers"});
  Pactl(refusing, {"set-default-sink", "speakers"});
  ASSERT_TRUE(Playing(refusing, 3s)) << "the server was not tried again";
  EXPECT_GE(ClicksHeard(refusing, 2), 6);
  EXPECT_EQ(Said("refuses"), 1);
}

TEST_F(NoSilentHole, WithNoServerALostDeviceIsOpenedAgainOnceTheDefaultOneCan) {
  support::PulseServer alsa;
  AlsaPlaysTo(alsa);
  setenv("XDG_RUNTIME_DIR", noServer_.Path().c_str(), 1);
  card_.emplace();
  clock_.emplace();
  Loop(0);
  std::this_thread::sleep_for(1500ms);
  EXPECT_GE(ClicksHeard(alsa, 2), 6) << "SDL's device did not play";

  // Gone for longer than any one retry waits.
  alsa.Stop();
  std::this_thread::sleep_for(5s);
  alsa.Start();
  ASSERT_TRUE(Playing(alsa, 3s)) << "the device was not opened again";
  EXPECT_GE(ClicksHeard(alsa, 2), 6);
  EXPECT_EQ(Said("device has gone"), 1);
}

TEST_F(NoSilentHole, ASuspendedSinkIsSaidOnceAndWhatTheGameAskedMeanwhileIsHeardAfter) {
  const support::PulseServer server;
  Start(server);
  const auto muted = Loop(0);
  const auto stopped = Loop(0.25);
  // Past the two seconds that the null sink renders at once as it starts, and takes nothing after.
  std::this_thread::sleep_for(3s);

  Pactl(server, {"suspend-sink", "speakers", "1"});
  std::this_thread::sleep_for(1500ms);
  EXPECT_EQ(Said("no sound"), 1);
  // More taps than voices are mixed at once, each ended while nothing plays.
  const AudioClipRef tap = Click(0);
  clock_->Post([&](double) {
    for (int shot = 0; shot < 400; ++shot) {
      Mixer::Instance().Place(std::make_shared<Voice>(tap), {}, true);
    }
  });
  std::this_thread::sleep_for(500ms);
  clock_->Post([&](double) {
    Mixer::Instance().SetGain(*muted, 0);
    Mixer::Instance().Stop(*stopped, Mixer::Instance().Head());
  });
  const auto placed = Loop(0.5);
  std::this_thread::sleep_for(500ms);
  Pactl(server, {"suspend-sink", "speakers", "0"});

  std::this_thread::sleep_for(1s);
  // Only the loop placed meanwhile, and every click of it in time.
  const auto late = Lateness(Record(2s));
  ASSERT_THAT(late, testing::SizeIs(testing::Ge(6)));
  EXPECT_THAT(late, Each(DoubleNear(0, kInTime)));
  EXPECT_EQ(Said("no sound"), 1);
}

}  // namespace
