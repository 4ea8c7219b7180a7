#include "pack/archive.h"

#include <zip.h>

#include <memory>

#include "pack/tool.h"

namespace pack {
namespace {

// Any fixed date, so that the same entry always gives the same archive.
constexpr time_t kEntryDate = 1'000'000'000;

Result<std::string> Zip(const std::string& name, const std::string& bytes) {
  const Scratch scratch;
  std::unique_ptr<zip_t, decltype(&zip_discard)> archive(
      zip_open((scratch / "out.zip").c_str(), ZIP_CREATE, nullptr), zip_discard);
  if (!archive) return Failure{"cannot create an archive for " + name};

  zip_source_t* source = zip_source_buffer(archive.get(), bytes.data(), bytes.size(), 0);
  const bool added = source && zip_file_add(archive.get(), name.c_str(), source, 0) == 0;
  if (!added) zip_source_free(source);
  // Songs and pictures are compressed already.
  if (!added || zip_set_file_compression(archive.get(), 0, ZIP_CM_STORE, 0) != 0 ||
      zip_file_set_mtime(archive.get(), 0, kEntryDate, 0) != 0 || zip_close(archive.get()) != 0) {
    return Failure{fmt::format("cannot archive {}: {}", name, zip_strerror(archive.get()))};
  }
  (void)archive.release();  // Closing has freed it.
  return ReadFile(scratch / "out.zip");
}

}  // namespace

Maker Archiver(std::string entryName, Maker make) {
  return [entryName, make] {
    const auto bytes = make();
    return bytes ? Zip(entryName, *bytes) : bytes;
  };
}

}  // namespace pack
