/*
 * Ties a uniquely named temporary folder to an object's lifetime.
 */
#include "support/temp_folder.h"

#include <cstdlib>

namespace support {

TempFolder::TempFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "orvanta-XXXXXX";
  // `mkdtemp` replaces the X's in place, so `pattern` then holds the real name.
  if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  remove_all(path_, ignored);
}

}  // namespace support
