#include "game/economy/wheel/unreceived_prize.h"

#include "game/economy/context.h"

namespace game {
namespace {

/// The prize's kind and amount, which are all that paying it needs. The row itself may be gone
/// from a table downloaded since.
std::string Written(const Lottery& prize) { return fmt::format("{} {}", prize.type, prize.number); }

std::optional<Lottery> Read(std::string_view text) {
  const std::vector<std::string> fields = Split(text, " ");
  if (fields.size() != 2) return std::nullopt;
  const auto number = ParseInt(fields[1]);
  if (!number) return std::nullopt;
  return Lottery{.number = *number, .type = fields[0]};
}

void Grant(const Lottery& prize, int multiple) {
  Facade& game = Game();
  // Far more than a table should ask for, and little enough not to overflow a balance or a date.
  const int number = std::clamp(prize.number, 0, 1'000'000);
  const int64_t ticks = TimeSpan::FromHours(number).ticks;
  switch (prize.Kind()) {
    case Lottery::kHearts: return game.EnergyUP(multiple * number);
    case Lottery::kDiamonds: return game.DiamondUP(multiple * number);
    case Lottery::kRevives: return game.ReviveUP(multiple * number);
    case Lottery::kUnlimitedHearts: game.UpdateExpirationTime4Heart(ticks); [[fallthrough]];
    case Lottery::kUnlimitedRevives: return game.UpdateExpirationTime4Revive(ticks);
    case Lottery::kUnknown: return;
  }
}

}  // namespace

void UnreceivedPrize::Owe(const Lottery& prize) { Profile().SetLotteryPrizeOwed(Written(prize)); }

// A grant that throws leaves the prize owed, to be paid at the next start.
void UnreceivedPrize::Pay(const Lottery& prize, int multiple) {
  Grant(prize, multiple);
  Profile().SetLotteryPrizeOwed("");
}

void UnreceivedPrize::PayOwed() {
  const std::string owed = Profile().LotteryPrizeOwed();
  if (owed.empty()) return;
  if (const auto prize = Read(owed)) return Pay(*prize, 1);
  Log::Warning("The wheel's unreceived prize \"{}\" cannot be read", owed);
  Profile().SetLotteryPrizeOwed("");
}

}  // namespace game
