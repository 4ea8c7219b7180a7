/*
 * Builds a table from arbitrary bytes and looks up day 14 in three languages, present or not.
 */
#include "game/services/push_config.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const game::PushConfig table(input);
  for (const char* language : {"Arabic", "Thai", "Vietnamese"}) table.ForDay(language, 14);
  return 0;
}
