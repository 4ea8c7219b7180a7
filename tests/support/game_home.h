#pragma once

#include <string>

#include "support/child_process.h"
#include "support/temp_folder.h"
#include "support/virtual_screen.h"

namespace support {

/// A home folder of its own for the real program, and the way to its home page from there.
class GameHome : public TempFolder {
 public:
  /// Whether the game has sent the analytics event `event`.
  bool Sent(const std::string& event) const;
  /// Waits for the welcome on `screen`, whose size is 1080×1920, and closes it, for the home page's
  /// music. False when it never came, or when the game has said an error.
  bool ReachHome(const ChildProcess& game, const VirtualScreen& screen) const;
};

}  // namespace support
