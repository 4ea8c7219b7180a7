#pragma once

#include "game/prelude.h"

namespace game {

struct Lottery;
class LotteryConfig;
class LotteryCycleConfig;

/// The lucky wheel's tables, its three spins a day, and the daily reset.
class LuckyWheel {
 public:
  static constexpr int kSpinsPerDay = 3;

  std::shared_ptr<LotteryConfig> lotteryConfig;
  std::shared_ptr<LotteryCycleConfig> lotteryCycleConfig;

  /// Two tables that do not fit together are replaced by the packaged pair in `InitGifts`.
  void SetLotteryConfig(LotteryConfig config);
  void SetLotteryCycleConfig(LotteryCycleConfig config);

  /// The prize groups of today's spins. They only read.
  int SetLotteryFirstDayCycle() const;
  int SetLotterySecondDayCycle() const;
  int SetLotteryThirdDayCycle() const;
  /// The row of group `number` that takes the draw `t`, or null.
  const game::Lottery* GetGift(int t, int number) const;
  /// The row at that position, or null.
  const game::Lottery* Gift(int id) const;
  const game::Lottery* GMLottery(int id) const;

  int GetLotteryCount1Day() const;
  int GetSignInCount() const;
  void LotteryCountUp();
  /// All seven boxes of the sign-in are claimed.
  bool SignInWeekOver() const { return GetSignInCount() >= 7; }
  /// From the day after that, the first spin stands in for the sign-in.
  bool IsDailyReward() const;

  /// Fills the wheel for the next spin.
  void InitGifts();
  void ChanggeLotteryPercent(int number);
  /// Makes the day's next spin, if one is left.
  void Lottery();
  void OpenLotteryAndRotate();
  /// For the console: a spin onto that row, which is not counted.
  void GMTOLottery(int id);

  void ShowLotteryPanel(bool open = true);
  void closeLotterry();
  /// Closes the wheel if its spins are used up.
  void CloseLotteryPanel();
  void ShowGiftPanel(const game::Lottery& prize);
  void LottertyTripleReward();
  /// Pays a prize that was won and not received, at its single amount: as the game quits, or at
  /// the next start when the game ended without quitting.
  void PayUnreceivedPrize();

  /// Starts a new day for the wheel, the daily pop-ups and the festival, if one has begun.
  void LotteryTimeReset();
};

}  // namespace game
