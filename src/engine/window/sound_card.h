#pragma once

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "engine/window/real_time_priority.h"
#include "engine/window/sdl_sound_device.h"

namespace engine {

/// Feeds the mixer to the speakers, and decodes ahead of it: through PipeWire itself where its
/// daemon answers, else through the desktop's PulseAudio server (which may be PipeWire's), when
/// the player has named no driver in SDL_AUDIODRIVER, else through SDL's device. With neither it
/// warns once, and the frame clock drives the mixer. It watches the way that plays and finds
/// another when that goes, and says when the speakers stop taking sound. Made once the window's GL
/// context is, and before the game's thread starts: it lowers the threads that it finds.
class SoundCard {
 public:
  SoundCard();
  SoundCard(const SoundCard&) = delete;
  ~SoundCard();

 private:
  using Moment = std::chrono::steady_clock::time_point;
  enum class Way { None, Server, Device };

  /// A way through a sound server, as `PipeWireStream` and `SoundServer` are: it connects with a
  /// deadline, plays over the connection, and says when it hangs and when it has been lost.
  class Server {
   public:
    virtual ~Server() = default;
    virtual const RealTimePriority& Priority() const = 0;
    virtual bool Connect() = 0;
    virtual bool Play() = 0;
    virtual bool Hung() const = 0;
    /// It answered the last connection, and will play nothing: there is no sink.
    virtual bool Refuses() const = 0;
    virtual bool Lost() const = 0;
    /// Looked at while it plays: where it has fallen behind, it holds more from then on.
    virtual void KeepUp() = 0;
    virtual void Close() = 0;
  };
  template <class Stream>
  class ServerOf;

  void Start();
  void Watch(const std::stop_token& stop);
  void Tend(Moment now);
  /// The way that played has gone; SDL's device is tried from `now + wait`.
  void Lose(Moment now, std::chrono::seconds wait);
  /// Tries each server in turn, and plays through the first that plays.
  bool PlayThroughServer();
  bool Hung() const;
  /// Says once when the mixer's head has stood still for a while with a way playing, and once
  /// when it moves again.
  void WatchHead(Moment now);
  void StartDecoding();

  /// In the order they are tried.
  std::vector<std::unique_ptr<Server>> servers_;
  /// The one that plays.
  Server* serving_ = nullptr;
  SdlSoundDevice device_;
  Way way_ = Way::None;
  /// When to try each way next.
  Moment nextServer_;
  Moment nextDevice_;
  /// SDL's device has played, and is to be opened again once nothing else plays.
  bool deviceWanted_ = false;
  /// A server's refusal has been said since one last played.
  bool refusalSaid_ = false;
  /// What the mixer had mixed when last looked at, and since when; -1 while nothing plays.
  int64_t mixed_ = -1;
  Moment mixedSince_;
  /// How many looks have seen it move since the way began to play.
  int moves_ = 0;
  bool stallSaid_ = false;
  std::jthread decoder_;
  /// Last, so that it stops before the ways that it tends are closed.
  std::jthread watcher_;
};

}  // namespace engine
