#include "engine/window/sound_card.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/audio/mixer.h"
#include "engine/base/log.h"
#include "engine/window/driver_threads.h"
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

}  // namespace

SoundCard::SoundCard() {
  // Before any thread of the sound's starts, so that it keeps the priority that they lose.
  LowerDriverThreads();
  if (!std::getenv("SDL_AUDIODRIVER")) {
    server_ = std::make_unique<SoundServer>();
    const auto& priority = server_->Priority();
    if (priority.granted) {
      Log::Info("The sound runs at real-time priority {}, {}", priority.priority, priority.how);
    } else {
      Log::Warning("The sound runs at no real-time priority: {}", priority.how);
    }
  }
  Start();
  watcher_ = std::jthread([this](const std::stop_token& stop) { Watch(stop); });
}

SoundCard::~SoundCard() = default;

void SoundCard::Start() {
  if (PlayThroughServer()) return;
  if (server_ && server_->Hung()) {
    nextServer_ = std::chrono::steady_clock::now() + kRetry;
    return Log::Warning("The sound server does not answer; playing silently until it does");
  }
  std::string why;
  if (!device_.Open(server_ != nullptr, why)) {
    // Not tried again, since it would fail the same way; a server that comes is.
    return Log::Warning("There is no sound device ({}); playing silently", why);
  }
  way_ = Way::Device;
  StartDecoding();
}

bool SoundCard::PlayThroughServer() {
  if (!server_ || !server_->Connect()) return false;
  // Never two ways mixing at once.
  device_.Close();
  if (!server_->Play()) return server_->Close(), false;
  way_ = Way::Server;
  StartDecoding();
  return true;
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

/// The way back from SDL's device to the server is always taken, as soon as the server answers:
/// the desktop's server is where the player sets the loudness and where every program is heard,
/// and SDL's device only stands in for it.
void SoundCard::Tend(Moment now) {
  if (way_ == Way::Server && server_->Lost()) {
    server_->Close();
    Log::Warning("The sound server has stopped; playing silently until it answers again");
    Lose(now);
  }
  if (way_ == Way::Device && device_.Removed()) {
    device_.Close();
    Log::Warning("The sound device has gone; playing silently until the default one opens");
    Lose(now);
  }
  if (way_ != Way::Server && server_ && now >= nextServer_) {
    nextServer_ = now + kRetry;
    if (PlayThroughServer()) return Log::Info("Playing through the sound server");
  }
  // SDL's drivers may reach a server that hangs by other roads, with no deadline: ALSA's default
  // device is often its plug-in.
  if (way_ != Way::None || !deviceWanted_ || now < nextDevice_ || (server_ && server_->Hung())) {
    return;
  }
  nextDevice_ = now + kRetry;
  // Beside a server, SDL's device is tried once a while after it has gone; without one, until
  // the default device opens.
  deviceWanted_ = !server_;
  std::string why;
  if (!device_.Open(server_ != nullptr, why)) return;
  way_ = Way::Device;
  deviceWanted_ = false;
  StartDecoding();
  Log::Info("Playing through SDL's sound device");
}

void SoundCard::Lose(Moment now) {
  way_ = Way::None;
  deviceWanted_ = true;
  nextDevice_ = server_ ? now + kServerGone : now;
}

}  // namespace engine
