#pragma once

#include <string>

#include "support/player.h"

namespace support {

/// Playtest's line protocol: one command in, one line of JSON out.
class Commands {
 public:
  explicit Commands(Player& player) : player_(player) {}

  std::string Answer(std::string_view line);
  /// Writes the recording that is under way, if any.
  Outcome FinishRecording();

 private:
  Player& player_;
  engine::Path recording_;
};

}  // namespace support
