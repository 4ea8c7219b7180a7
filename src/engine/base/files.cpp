/*
 * Reads and replaces whole files through C streams, reporting failures with a reason built from
 * errno. New content goes to a sibling file first and is renamed over the target only once
 * complete, so a failed write leaves the old content in place.
 */
#include "engine/base/files.h"

#include <fmt/format.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <memory>

namespace engine {
namespace {

using File = std::unique_ptr<FILE, decltype(&std::fclose)>;

// Call this straight after the failing call, before anything else can change errno.
Failure LastError(const Path& path) {
  return {fmt::format("{}: {}", path.string(), std::generic_category().message(errno))};
}

Result<> WriteInPlace(const Path& path, std::string_view bytes) {
  const File file(std::fopen(path.c_str(), "wbe"), &std::fclose);
  if (!file) return LastError(path);
  // fwrite returns 0 for a size of 0, so empty content has to count as written.
  const bool whole = bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1;
  // Flushing here brings out errors, such as a full disk, that the closing deleter would drop.
  if (!whole || std::fflush(file.get()) != 0) return LastError(path);
  return {};
}

}  // namespace

Result<std::string> ReadFile(const Path& path) {
  const File file(std::fopen(path.c_str(), "rbe"), &std::fclose);
  if (!file) return LastError(path);
  std::string bytes;
  std::error_code unknownSize;
  // The size is only a hint for reserve; the loop reads until fread returns 0.
  if (const auto size = file_size(path, unknownSize); !unknownSize) bytes.reserve(size);
  std::array<char, 1 << 16> chunk;
  while (const size_t count = std::fread(chunk.data(), 1, chunk.size(), file.get())) {
    bytes.append(chunk.data(), count);
  }
  if (std::ferror(file.get())) return LastError(path);
  return bytes;
}

Result<> WriteFile(const Path& path, std::string_view bytes) {
  static std::atomic<int> serial;
  std::error_code ignored;
  create_directories(path.parent_path(), ignored);
  // The process id and serial keep concurrent writers apart, and sharing the target's folder keeps
  // the rename within one file system.
  const Path temporary = path.parent_path() / fmt::format(".{}-{}.tmp", getpid(), serial++);
  Result<> written = WriteInPlace(temporary, bytes);
  if (written && std::rename(temporary.c_str(), path.c_str()) != 0) written = LastError(path);
  if (!written) DeleteFile(temporary);
  return written;
}

bool FileExists(const Path& path) {
  std::error_code ignored;
  return is_regular_file(path, ignored);
}

void DeleteFile(const Path& path) { unlink(path.c_str()); }

bool IsPlainFileName(std::string_view name) {
  // The explicit length makes the NUL part of the set.
  constexpr std::string_view kForbidden("/\\\0", 3);
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(kForbidden) == std::string_view::npos;
}

Path ProgramFolder() {
  std::error_code ignored;
  return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
}

}  // namespace engine
