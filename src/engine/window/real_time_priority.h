#pragma once

#include <string>

namespace engine {

/// What the thread that mixes was told when it asked to run before every ordinary thread: the
/// system's own answer where its limits allow, else the desktop's real-time service's.
struct RealTimePriority {
  bool granted = false;
  /// Who granted it, or why neither would.
  std::string how;
};

/// Asks for a real-time priority for the calling thread. It blocks on the system and perhaps on
/// D-Bus, and logs nothing: call it once on the thread that is to run first, outside its work.
RealTimePriority AskRealTimePriority();

}  // namespace engine
