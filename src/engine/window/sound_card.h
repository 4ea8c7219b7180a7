#pragma once

#include <cstdint>
#include <memory>
#include <thread>

namespace engine {

class SoundServer;

/// Feeds the mixer to the speakers, and decodes ahead of it: through the desktop's sound server
/// when there is one and the player has named no driver in SDL_AUDIODRIVER, else through SDL. With
/// no device it warns and does nothing; the frame clock then drives the mixer. Made once the
/// window's GL context is, and before the game's thread starts: it lowers the threads that it
/// finds.
class SoundCard {
 public:
  SoundCard();
  SoundCard(const SoundCard&) = delete;
  ~SoundCard();

 private:
  std::unique_ptr<SoundServer> server_;
  uint32_t device_ = 0;
  std::jthread decoder_;
};

}  // namespace engine
