/*
 * Keeps the red dot and the count of spins left in step with the profile on each update, which for
 * the button also runs the check for a new day.
 */
#include "game/economy/wheel/lottery_button.h"

#include "game/economy/context.h"

namespace game {

void LotteryButton::OnStart() {
  Image->SetActive(Profile().LottertRed() == 1);
  Report(PushEventType::MenuLotteryIcon, {{"red", std::to_string(Profile().LottertRed())}});
}

void LotteryButton::Update() {
  Game().LotteryTimeReset();
  Image->SetActive(Profile().LottertRed() == 1 &&
                   Game().GetLotteryCount1Day() < LuckyWheel::kSpinsPerDay);
}

void LotteryButton::ShowPanel() {
  Facade& game = Game();
  Report(PushEventType::clicklottery, {{"red", std::to_string(Profile().LottertRed())}});
  game.ShowLotteryPanel();
  // Stamped after the panel is shown, since its free first spin needs a sign-in time on an earlier
  // day, and before the red mark is cleared.
  if (Profile().LottertRed() == 1 && game.IsDailyReward() && game.GetLotteryCount1Day() == 0) {
    game.SetFinalSignInTime(DateTime::Now());
  }
  Profile().SetLottertRed(0);
  Image->SetActive(false);
}

void Lotterycountui::Update() {
  const int left = LuckyWheel::kSpinsPerDay - Game().GetLotteryCount1Day();
  left > 0 ? text->SetText(std::to_string(left)) : Owner().SetActive(false);
}

}  // namespace game
