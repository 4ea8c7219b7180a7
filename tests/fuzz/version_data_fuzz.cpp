/*
 * Parses a version record and, if there is one, compares its two versions whatever they hold.
 */
#include "game/core/version_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto record = game::NewVersionData::Parse({reinterpret_cast<const char*>(data), size});
  if (record) game::CompareVersions(record->version, record->minversion);
  return 0;
}
