#include "engine/window/driver_threads.h"

#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace engine {
namespace {

/// Software GL starts a rasteriser thread for every core, and a tall window keeps them all busy.
/// The sound's threads have the priority of the thread that made them and cannot be raised without
/// privileges; level with the rasteriser, they waited long enough for the stream to run dry. Below
/// them by this much, the drawing runs whenever sound, input and the game's thread have no need of
/// a core, and as fast as before beside the programs of others.
constexpr int kNiceness = 10;

}  // namespace

void LowerDriverThreads() {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task", error)) {
    const int thread = std::stoi(entry.path().filename().string());
    if (thread != gettid()) setpriority(PRIO_PROCESS, thread, kNiceness);
  }
}

}  // namespace engine
