/*
 * Aborts if a parsed rule yields a name that the predicate, here odd length, refuses, even for a
 * negative argument.
 */
#include "game/stage_ui/result/pop_button_config.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
  const auto isButton = [](const std::string& name) { return name.size() % 2 == 1; };
  for (const auto& rule : game::ParsePopButtonConfig({data, size}, isButton)) {
    for (const std::string& name : rule.GetBtn(-static_cast<int>(size))) {
      if (!isButton(name)) std::abort();
    }
  }
  return 0;
}
