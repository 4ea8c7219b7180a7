/*
 * Parses arbitrary bytes as remote values and drops the result, so refusal passes.
 */
#include "game/services/remote_values.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  (void)game::ParseRemoteValues(input);
  return 0;
}
