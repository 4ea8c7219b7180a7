#pragma once

#include <chrono>
#include <memory>
#include <thread>

#include "engine/window/sdl_sound_device.h"

namespace engine {

class SoundServer;

/// Feeds the mixer to the speakers, and decodes ahead of it: through the desktop's sound server
/// when there is one and the player has named no driver in SDL_AUDIODRIVER, else through SDL's
/// device. With neither it warns once, and the frame clock drives the mixer. It watches the way
/// that plays and finds another when that goes. Made once the window's GL context is, and before
/// the game's thread starts: it lowers the threads that it finds.
class SoundCard {
 public:
  SoundCard();
  SoundCard(const SoundCard&) = delete;
  ~SoundCard();

 private:
  using Moment = std::chrono::steady_clock::time_point;
  enum class Way { None, Server, Device };

  void Start();
  void Watch(const std::stop_token& stop);
  void Tend(Moment now);
  /// The way that played has gone.
  void Lose(Moment now);
  bool PlayThroughServer();
  void StartDecoding();

  std::unique_ptr<SoundServer> server_;
  SdlSoundDevice device_;
  Way way_ = Way::None;
  /// When to try each way next.
  Moment nextServer_;
  Moment nextDevice_;
  bool deviceWanted_ = false;
  std::jthread decoder_;
  /// Last, so that it stops before the ways that it tends are closed.
  std::jthread watcher_;
};

}  // namespace engine
