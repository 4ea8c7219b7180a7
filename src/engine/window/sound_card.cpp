#include "engine/window/sound_card.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/audio/mixer.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/window/driver_threads.h"
#include "engine/window/quiet_standard_error.h"
#include "engine/window/sound_server.h"

namespace engine {
namespace {

constexpr int kBufferFrames = 512;
/// A song's first samples wait for this, and no more than one frame's worth should be lost.
constexpr std::chrono::milliseconds kDecodeInterval{5};

void Fill(void*, Uint8* bytes, int byteCount) {
  const std::span stereo(reinterpret_cast<float*>(bytes), byteCount / sizeof(float));
  const double stamp = SteadyClock().Seconds();
  Mixer::Instance().Mix(stereo);
  // Still to be heard: this buffer, and the one that the card is playing.
  Mixer::Instance().MarkHeard(stamp, 2 * static_cast<int>(stereo.size() / 2));
}

SDL_AudioDeviceID OpenDevice() {
  const QuietStandardError quiet;
  const SDL_AudioSpec wanted{.freq = kMixRate,
                             .format = AUDIO_F32SYS,
                             .channels = 2,
                             .samples = kBufferFrames,
                             .callback = Fill};
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
  return SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
}

std::unique_ptr<SoundServer> ConnectToServer() {
  if (std::getenv("SDL_AUDIODRIVER")) return nullptr;
  return SoundServer::Connect();
}

}  // namespace

SoundCard::SoundCard() {
  // Before any thread of the sound's starts, so that it keeps the priority that they lose.
  LowerDriverThreads();
  server_ = ConnectToServer();
  if (!server_) device_ = OpenDevice();
  if (!server_ && device_ == 0) {
    Log::Warning("There is no sound device ({}); playing silently", SDL_GetError());
    return;
  }
  decoder_ = std::jthread([](const std::stop_token& stop) {
    while (!stop.stop_requested()) {
      Mixer::Instance().DecodeAhead();
      std::this_thread::sleep_for(kDecodeInterval);
    }
  });
  if (device_ != 0) SDL_PauseAudioDevice(device_, 0);
}

SoundCard::~SoundCard() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
}

}  // namespace engine
