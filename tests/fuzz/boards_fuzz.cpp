/*
 * Traps unless the boards parsed from an input, written as text, parse back to equal boards.
 */
#include "platform/game_services/boards.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const platform::Boards boards = platform::ParseBoards(input);
  if (platform::ParseBoards(platform::BoardsText(boards)) != boards) __builtin_trap();
  return 0;
}
