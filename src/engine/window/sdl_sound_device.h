#pragma once

#include <cstdint>
#include <string>

namespace engine {

/// Plays the mixer through SDL's own device: the way when there is no sound server, or when the
/// player names a driver in SDL_AUDIODRIVER. SDL's thread that mixes asks for a real-time priority
/// of its own.
class SdlSoundDevice {
 public:
  SdlSoundDevice() = default;
  SdlSoundDevice(const SdlSoundDevice&) = delete;
  ~SdlSoundDevice() { Close(); }

  /// Opens the default device and starts it; else says why not. Beside the desktop's server, SDL's
  /// driver for that server is left out: it would wait with no deadline on one that has failed.
  bool Open(bool besideServer, std::string& why);
  /// True once the open device has gone: its card was taken out, or the server that it played to
  /// has stopped.
  bool Removed() const;
  /// Plays silence, and leaves the mixer to another way until `Resume`, while the device stays
  /// open: so that a server can be tried beside it. No mixing happens after it returns.
  void Hold();
  void Resume();
  /// No mixing happens after it returns.
  void Close();

 private:
  uint32_t device_ = 0;
  bool held_ = false;
};

}  // namespace engine
