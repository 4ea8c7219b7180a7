/*
 * Names products by a hash of their inputs and keeps each as a file of that name. `Cache::Get`
 * looks without a lock first, then makes a missing product under a lock file, so that threads and
 * processes sharing the folder need not repeat the work.
 */
#include "pack/cache.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace pack {
namespace {

class FileLock {
 public:
  explicit FileLock(const Path& path)
      : descriptor_(open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666)) {
    if (descriptor_ >= 0) flock(descriptor_, LOCK_EX);
  }
  FileLock(const FileLock&) = delete;
  ~FileLock() {
    if (descriptor_ >= 0) close(descriptor_);
  }

 private:
  int descriptor_;
};

}  // namespace

std::string Digest(std::initializer_list<std::string_view> inputs) {
  uint64_t hash = 0xcbf29ce484222325;  // FNV-1a
  const auto mix = [&](uint64_t value) { hash = (hash ^ value) * 0x100000001b3; };
  for (const std::string_view input : inputs) {
    // The size marks where an input ends: {"ab", "c"} and {"a", "bc"} hash differently.
    mix(input.size());
    for (const unsigned char byte : input) mix(byte);
  }
  return fmt::format("{:016x}", hash);
}

Cache::Cache(Path folder) : folder_(std::move(folder)) {
  std::error_code ignored;
  std::filesystem::create_directories(folder_, ignored);
}

Result<std::string> Cache::Get(const std::string& digest, const Maker& make) const {
  const Path path = folder_ / digest;
  if (auto kept = ReadFile(path)) return kept;

  const Path lockPath = folder_ / (digest + ".lock");
  const FileLock lock(lockPath);
  // Another builder may have stored it while this one waited for the lock.
  if (auto kept = ReadFile(path)) return kept;
  auto made = make();
  // A cache that cannot be written only costs time.
  if (made) (void)WriteFile(path, *made);
  DeleteFile(lockPath);
  return made;
}

}  // namespace pack
