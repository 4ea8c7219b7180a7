#include "engine/window/sdl_sound_device.h"

#include <SDL.h>

#include <span>
#include <string_view>

#include "engine/audio/mixer.h"
#include "engine/base/clock.h"
#include "engine/window/quiet_standard_error.h"

namespace engine {
namespace {

constexpr int kBufferFrames = 512;

void Fill(void*, Uint8* bytes, int byteCount) {
  const std::span stereo(reinterpret_cast<float*>(bytes), byteCount / sizeof(float));
  const double stamp = SteadyClock().Seconds();
  Mixer::Instance().Mix(stereo);
  // Still to be heard: this buffer, and the one that the card is playing.
  Mixer::Instance().MarkHeard(stamp, 2 * static_cast<int>(stereo.size() / 2));
}

/// The drivers that SDL tries of itself, in its order, but for the one to PulseAudio's protocol.
std::string DriversButTheServers() {
  std::string drivers;
  for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) {
    const std::string_view driver = SDL_GetAudioDriver(i);
    // SDL tries the last two only when they are named: neither plays to anyone.
    if (driver == "pulseaudio" || driver == "disk" || driver == "dummy") continue;
    drivers += (drivers.empty() ? "" : ",") + std::string(driver);
  }
  return drivers;
}

}  // namespace

bool SdlSoundDevice::Open(bool besideServer, std::string& why) {
  Close();
  const QuietStandardError quiet;
  const SDL_AudioSpec wanted{.freq = kMixRate,
                             .format = AUDIO_F32SYS,
                             .channels = 2,
                             .samples = kBufferFrames,
                             .callback = Fill};
  if (besideServer) SDL_SetHint(SDL_HINT_AUDIODRIVER, DriversButTheServers().c_str());
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  }
  if (device_ == 0) return why = SDL_GetError(), false;
  // SDL's thread takes the mixer's commands from its first callback, which comes once the device
  // plays, until `Close`.
  Mixer::Instance().Attach();
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

bool SdlSoundDevice::Removed() const {
  // SDL stops a device that it has lost, as it sends SDL_AUDIODEVICEREMOVED, and leaves it open.
  return device_ != 0 && SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_STOPPED;
}

void SdlSoundDevice::Hold() {
  if (device_ == 0 || held_) return;
  // It returns once the callback that runs has, and SDL plays silence in its place until resumed.
  SDL_PauseAudioDevice(device_, 1);
  Mixer::Instance().Detach();
  held_ = true;
}

void SdlSoundDevice::Resume() {
  if (device_ == 0 || !held_) return;
  Mixer::Instance().Attach();
  SDL_PauseAudioDevice(device_, 0);
  held_ = false;
}

void SdlSoundDevice::Close() {
  if (device_ == 0) return;
  // It returns once SDL's thread has ended.
  SDL_CloseAudioDevice(std::exchange(device_, 0));
  if (!std::exchange(held_, false)) Mixer::Instance().Detach();
}

}  // namespace engine
