/*
 * Parses arbitrary bytes as leaderboard ids; the result is dropped, since refusal is no failure.
 */
#include "game/data/cloud_save/leaderboard_ids.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  (void)game::ParseLeaderboardIds(input);
  return 0;
}
