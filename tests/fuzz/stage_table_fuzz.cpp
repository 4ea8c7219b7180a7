/*
 * Parses arbitrary bytes as a stage table for English, dropping the result.
 */
#include "game/data/stage_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  (void)game::ParseStageTable(input, "English");
  return 0;
}
