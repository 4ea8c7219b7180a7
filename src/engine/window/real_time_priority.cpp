#include "engine/window/real_time_priority.h"

#include <SDL.h>
#include <sched.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {
namespace {

/// Above every ordinary thread, software GL's rasteriser among them, and below the sound server's
/// own threads (a desktop's PulseAudio runs at 5, PipeWire's higher), which must drain what we
/// write. Round-robin, so that a thread of ours that loops cannot hold a core for itself.
constexpr int kPriority = 4;

}  // namespace

RealTimePriority AskRealTimePriority() {
  // A child of the game, as a program that it opens, starts as an ordinary thread again.
  const sched_param system{.sched_priority = kPriority};
  if (sched_setscheduler(0, SCHED_RR | SCHED_RESET_ON_FORK, &system) == 0) {
    return {.granted = true, .how = "by the system"};
  }
  const std::string refused = std::strerror(errno);
  // The desktop's real-time service grants three quarters of its highest priority, within the
  // limit that it sets for a thread's time on the processor.
  if (SDL_LinuxSetThreadPriorityAndPolicy(gettid(), SDL_THREAD_PRIORITY_HIGH, SCHED_RR) == 0) {
    return {.granted = true, .how = "by the desktop's real-time service"};
  }
  RealTimePriority priority{.granted = false,
                            .how = refused + ", and the desktop's service: " + SDL_GetError()};
  // SDL keeps its error message for each thread, and this thread is the sound server's, whose end
  // SDL never sees: let it go now.
  SDL_TLSCleanup();
  return priority;
}

}  // namespace engine
