/*
 * Takes an exclusive lock on a file in the folder and holds it while the descriptor stays open,
 * which is the life of the FolderLock.
 */
#include "platform/store/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

using namespace engine;

Result<std::unique_ptr<FolderLock>> FolderLock::Take(const Path& folder) {
  const auto unusable = [&](const std::string& why) {
    return Failure{fmt::format("cannot write to the data folder {}: {}", folder.string(), why)};
  };
  std::error_code error;
  create_directories(folder, error);
  if (error) return unusable(error.message());

  // A program started by this one must not inherit the descriptor, or it could hold the lock after
  // the game ends.
  const int descriptor = open((folder / ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (descriptor < 0) return unusable(std::generic_category().message(errno));
  // Owned before flock is tried, so that both failures below close it.
  auto lock = std::make_unique<FolderLock>(descriptor);
  if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    if (errno != EWOULDBLOCK) return unusable(std::generic_category().message(errno));
    return Failure{fmt::format("the game is already running on {}", folder.string())};
  }
  return lock;
}

FolderLock::~FolderLock() { close(descriptor_); }

}  // namespace platform
