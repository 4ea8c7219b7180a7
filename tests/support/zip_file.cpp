/*
 * Builds a one-entry zip in a temporary folder and returns its bytes.
 */
#include "support/zip_file.h"

#include <zip.h>

#include "support/temp_folder.h"

namespace support {

std::string Zipped(const std::string& name, const std::string& bytes) {
  const TempFolder folder;
  zip_t* zip = zip_open((folder / "archive").c_str(), ZIP_CREATE, nullptr);
  const zip_int64_t entry =
      zip_file_add(zip, name.c_str(), zip_source_buffer(zip, bytes.data(), bytes.size(), 0), 0);
  zip_set_file_compression(zip, entry, ZIP_CM_DEFLATE, 1);
  // libzip reads the source buffer and writes the archive only here, so `bytes` must live until
  // now.
  zip_close(zip);
  return *engine::ReadFile(folder / "archive");
}

}  // namespace support
