#pragma once

namespace support {

/// Holds, while it lives, the one place among the tests that measure the sound through a real
/// server: each of them loads every core, and two at once would measure each other.
class SoundAlone {
 public:
  SoundAlone();
  SoundAlone(const SoundAlone&) = delete;
  ~SoundAlone();

 private:
  int file_;
};

}  // namespace support
