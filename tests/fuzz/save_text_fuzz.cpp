/*
 * Splits arbitrary bytes as save text, with no demand on the parts.
 */
#include "game/data/cloud_save/save_merging.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  game::SplitSaveText(input);
  return 0;
}
