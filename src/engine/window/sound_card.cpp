#include "engine/window/sound_card.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/audio/mixer.h"
#include "engine/base/log.h"
#include "engine/window/driver_threads.h"
#include "engine/window/pipewire_stream.h"
#include "engine/window/sound_server.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

/// A song's first samples wait for this, and no more than one frame's worth should be lost.
constexpr auto kDecodeInterval = 5ms;
/// How often the way that plays is looked at: a lost one is noticed within this.
constexpr auto kLook = 100ms;
/// How often a server or a device that has gone is tried again. A server that is not there answers
/// at once, so that trying costs nothing, and the music is back within about this of its return.
constexpr auto kRetry = 1s;
/// With no server for this long, SDL's device plays instead: longer than a server takes to restart.
constexpr auto kServerGone = 3s;
/// A way that has mixed nothing for this long is stalled: its sink takes no sound, as a suspended
/// one does. Several times the longest that a server holds.
constexpr auto kStalled = 1s;

}  // namespace

template <class Stream>
class SoundCard::ServerOf final : public SoundCard::Server {
 public:
  const RealTimePriority& Priority() const override { return stream_.Priority(); }
  bool Connect() override { return stream_.Connect(); }
  bool Play() override { return stream_.Play(); }
  bool Hung() const override { return stream_.Hung(); }
  bool Refuses() const override { return stream_.Refuses(); }
  bool Lost() const override { return stream_.Lost(); }
  /// PulseAudio's stream grows on its own thread, as it runs dry.
  void KeepUp() override {
    if constexpr (requires { stream_.KeepUp(); }) stream_.KeepUp();
  }
  void Close() override { stream_.Close(); }

 private:
  Stream stream_;
};

SoundCard::SoundCard() {
  // Before any thread of the sound's starts, so that it keeps the priority that they lose.
  LowerDriverThreads();
  // PipeWire itself first: where its daemon runs, its PulseAudio protocol is a server more in the
  // way, which holds the sound a second time. Its data thread follows the graph's quantum, a few
  // milliseconds, which an ordinary thread cannot keep to on a busy machine: with every core busy,
  // a tap was heard a quarter of a second late and the sound broke up. Without a real-time
  // priority the PulseAudio protocol's stream, which holds 60 ms then, plays instead.
  if (!std::getenv("SDL_AUDIODRIVER")) {
    auto native = std::make_unique<ServerOf<PipeWireStream>>();
    if (native->Priority().granted) servers_.push_back(std::move(native));
    servers_.push_back(std::make_unique<ServerOf<SoundServer>>());
  }
  // Each way mixes on a thread of its own, and each asked alike: what they were told is said once.
  std::vector<std::string> said;
  for (const auto& server : servers_) {
    const auto& priority = server->Priority();
    const std::string line =
        priority.granted ? fmt::format("The sound runs at real-time priority {}, {}",
                                       priority.priority, priority.how)
                         : fmt::format("The sound runs at no real-time priority: {}", priority.how);
    if (std::ranges::find(said, line) != said.end()) continue;
    said.push_back(line);
    priority.granted ? Log::Info("{}", line) : Log::Warning("{}", line);
  }
  Start();
  watcher_ = std::jthread([this](const std::stop_token& stop) { Watch(stop); });
}

SoundCard::~SoundCard() = default;

void SoundCard::Start() {
  if (PlayThroughServer()) return;
  if (Hung()) {
    nextServer_ = std::chrono::steady_clock::now() + kRetry;
    return Log::Warning("The sound server does not answer; playing silently until it does");
  }
  std::string why;
  if (!device_.Open(!servers_.empty(), why)) {
    // Not tried again, since it would fail the same way; a server that comes is.
    return Log::Warning("There is no sound device ({}); playing silently", why);
  }
  way_ = Way::Device;
  deviceWanted_ = true;
  StartDecoding();
}

/// SDL's device, when it plays, plays silence while a server is tried: never two ways mixing at
/// once. A server that answers and refuses the stream leaves it playing.
bool SoundCard::PlayThroughServer() {
  bool refused = false;
  for (const auto& server : servers_) {
    // One with no sink is asked nothing more, so that SDL's device, if it plays, goes on unbroken.
    if (!server->Connect()) {
      refused = refused || server->Refuses();
      continue;
    }
    device_.Hold();
    if (server->Play()) {
      device_.Close();
      way_ = Way::Server;
      serving_ = server.get();
      refusalSaid_ = false;
      StartDecoding();
      return true;
    }
    server->Close();
    refused = true;
  }
  if (refused && !std::exchange(refusalSaid_, true)) {
    Log::Warning("The sound server answers and refuses to play; trying it again every second");
  }
  device_.Resume();
  return false;
}

bool SoundCard::Hung() const {
  return std::ranges::any_of(servers_, [](const auto& server) { return server->Hung(); });
}

void SoundCard::StartDecoding() {
  if (decoder_.joinable()) return;
  decoder_ = std::jthread([](const std::stop_token& stop) {
    while (!stop.stop_requested()) {
      Mixer::Instance().DecodeAhead();
      std::this_thread::sleep_for(kDecodeInterval);
    }
  });
}

void SoundCard::Watch(const std::stop_token& stop) {
  while (!stop.stop_requested()) {
    std::this_thread::sleep_for(kLook);
    Tend(std::chrono::steady_clock::now());
  }
  // What SDL kept for this thread, such as why a device would not open.
  SDL_TLSCleanup();
}

/// The way back from SDL's device to a server is always taken, as soon as one plays: the
/// desktop's server is where the player sets the loudness and where every program is heard, and
/// SDL's device only stands in for it.
void SoundCard::Tend(Moment now) {
  if (way_ == Way::Server && serving_->Lost()) {
    std::exchange(serving_, nullptr)->Close();
    Log::Warning("The sound server has stopped; playing silently until it answers again");
    Lose(now, kServerGone);
  }
  if (way_ == Way::Server) serving_->KeepUp();
  if (way_ == Way::Device && device_.Removed()) {
    device_.Close();
    Log::Warning("The sound device has gone; playing silently until the default one opens");
    Lose(now, 0s);
  }
  WatchHead(now);
  if (way_ != Way::Server && now >= nextServer_) {
    nextServer_ = now + kRetry;
    if (PlayThroughServer()) return Log::Info("Playing through the sound server");
  }
  // SDL's drivers may reach a server that hangs by other roads, with no deadline: ALSA's default
  // device is often its plug-in.
  if (way_ != Way::None || !deviceWanted_ || now < nextDevice_ || Hung()) return;
  nextDevice_ = now + kRetry;
  std::string why;
  if (!device_.Open(!servers_.empty(), why)) return;
  way_ = Way::Device;
  StartDecoding();
  Log::Info("Playing through SDL's sound device");
}

void SoundCard::Lose(Moment now, std::chrono::seconds wait) {
  way_ = Way::None;
  deviceWanted_ = true;
  nextDevice_ = now + wait;
}

/// A sink may take nothing for a second or two after the first buffer, as PulseAudio's null sink
/// does as it starts: the head is watched once it has been seen moving again after that.
void SoundCard::WatchHead(Moment now) {
  const int64_t mixed = Mixer::Instance().Mixed();
  if (way_ == Way::None) {
    stallSaid_ = false;
    mixed_ = -1;
    moves_ = 0;
    return;
  }
  if (mixed != mixed_) {
    if (std::exchange(stallSaid_, false)) Log::Info("The speakers take sound again");
    mixed_ = mixed;
    mixedSince_ = now;
    ++moves_;
    return;
  }
  if (moves_ > 2 && now - mixedSince_ >= kStalled && !std::exchange(stallSaid_, true)) {
    Log::Warning("The speakers have taken no sound for a second; the game's sounds wait for them");
  }
}

}  // namespace engine
