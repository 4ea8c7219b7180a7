/*
 * Gives the same bytes to three time parsers in turn; their answers are dropped, so refusal
 * passes.
 */
#include "game/services/time_answers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  for (const auto parse : {game::ParseWorldTime, game::ParseSysTime, game::ParseTimestamp}) {
    (void)parse(input);
  }
  return 0;
}
