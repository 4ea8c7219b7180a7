#include <cstdlib>

#include "game/economy/wheel/lottery_config.h"

/// The input is the prize table, a zero byte, and the day table. A pair that passes the check must
/// have a prize for every draw.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace game;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const size_t cut = std::min(text.find('\0'), size);
  const auto prizes = LotteryConfig::Parse(text.substr(0, cut));
  const auto cycle = LotteryCycleConfig::Parse(text.substr(cut));
  if (!prizes || !cycle || !CheckWheelTables(*prizes, *cycle)) return 0;

  const int group = cycle->AfterSignIns(static_cast<int>(size)).secondtime;
  for (int draw = 0; draw < LotteryConfig::kDraws; ++draw) {
    if (!prizes->SlotOfDraw(draw, group)) std::abort();
  }
  return 0;
}
