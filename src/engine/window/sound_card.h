#pragma once

#include <cstdint>
#include <thread>

namespace engine {

/// Feeds the mixer to the speakers, and decodes ahead of it. With no device it warns and does
/// nothing; the frame clock then drives the mixer.
class SoundCard {
 public:
  SoundCard();
  SoundCard(const SoundCard&) = delete;
  ~SoundCard();

 private:
  uint32_t device_ = 0;
  std::jthread decoder_;
};

}  // namespace engine
