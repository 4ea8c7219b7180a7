#pragma once

#include <string>

namespace engine {

/// What the thread that mixes was told when it asked to run before every ordinary thread: the
/// system's own answer where its limits allow, else the desktop's real-time service's.
struct RealTimePriority {
  bool granted = false;
  /// The round-robin priority that the thread runs at; 0 when refused.
  int priority = 0;
  /// Who granted it ("granted by the system"), or why neither would.
  std::string how;
};

/// Asks for a real-time priority for the calling thread. It blocks on the system and perhaps on
/// the system's D-Bus, for a second at most, and logs nothing: call it once on the thread that is
/// to run first, outside its work.
RealTimePriority AskRealTimePriority();

}  // namespace engine
