/*
 * Unpacks a zip archive held in memory into a list of names and bytes. UnpackArchive opens the
 * archive over the caller's bytes and reads the entries in index order, with one budget of bytes
 * that shrinks from entry to entry. The first entry that fails ends it, so the caller gets the
 * whole list or a reason.
 */
#include "platform/cloud/archive.h"

#include <zip.h>

namespace platform {

using namespace engine;

namespace {

using Zip = std::unique_ptr<zip_t, decltype(&zip_discard)>;

// The 0 leaves the buffer with the caller, so `bytes` must outlive the returned Zip.
Zip OpenInMemory(std::string_view bytes) {
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
  Zip zip(source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr, &zip_discard);
  // An opened archive owns its source; after a failed open it is still ours to free.
  if (!zip) zip_source_free(source);
  return zip;
}

/// Counts what really comes out, since the sizes that an archive declares can lie.
Result<std::string> ReadEntry(zip_t* zip, zip_int64_t index, int64_t room) {
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(zip, index, 0),
                                                                &zip_fclose);
  if (!file) return Failure{zip_strerror(zip)};
  std::string bytes;
  std::array<char, 1 << 16> chunk;
  while (const zip_int64_t count = zip_fread(file.get(), chunk.data(), chunk.size())) {
    if (count < 0) return Failure{zip_file_strerror(file.get())};
    bytes.append(chunk.data(), count);
    // Checked after each chunk, so an entry overshoots by at most 64 KiB before it is refused.
    if (std::ssize(bytes) > room) return Failure{"the archive unpacks to too many bytes"};
  }
  return bytes;
}

}  // namespace

Result<std::vector<Asset>> UnpackArchive(std::string_view archive) {
  const Zip zip = OpenInMemory(archive);
  if (!zip) return Failure{"not a zip archive"};

  std::vector<Asset> assets;
  int64_t room = kMostArchiveBytes;
  for (zip_int64_t index = 0; index < zip_get_num_entries(zip.get(), 0); ++index) {
    Result<std::string> bytes = ReadEntry(zip.get(), index, room);
    if (!bytes) return Failure{bytes.Reason()};
    room -= std::ssize(*bytes);
    const char* name = zip_get_name(zip.get(), index, 0);
    assets.push_back({name ? name : "", std::move(*bytes)});
  }
  return assets;
}

}  // namespace platform
