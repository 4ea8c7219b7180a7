#pragma once

#include "game/prelude.h"

#include "game/economy/wheel/lottery_config.h"

namespace game {

class GiftUI;

/// The lucky wheel on screen: its slots, its buttons and its spin.
class LotteryPanel final : public Component {
 public:
  Handle<Button> CloseButton;
  /// The free first spin, and the three spins for an ad.
  Handle<Button> Receive, First, Second, Third;
  /// The wheel. Its children are the slots, each turned to its own angle.
  Handle<Object> giftparents;
  /// Points at the slot that was won last.
  Handle<Object> rectTransform;
  /// A tag for each spin of a day whose first spin is free.
  std::vector<Handle<Object>> lotterys;
  /// Lights the slot that was won.
  Handle<Object> Bingo;
  /// Shown when no spin is left.
  Handle<Text> nocount;
  Handle<Object> nocouline;
  /// Hides itself when no spin is left.
  Handle<Object> spinsLeft;
  /// The draw and the group, for debugging.
  Handle<Text> percent, day;
  Curve curve;
  float turnTime = 5;

  std::vector<Handle<GiftUI>> giftUIs;
  /// False while the wheel turns.
  bool isrotate = true;
  /// The last draw, and the slot and the row that it won.
  int value = 0;
  int id = 0;
  Lottery getlottery;

  bool IsDisplay() const { return Owner().ActiveSelf(); }
  void close();

  /// From the start of a spin until its prize is received; no other spin can start meanwhile.
  bool Busy() const { return busy_; }
  void OnPrizeReceived() { busy_ = false; }

  void ShowLotteryPanelUI();
  /// Offers the next spin on a day whose first spin is free.
  void ShowLotteries(int numbers);
  /// Offers the next spin for an ad.
  void ShowLotteries(const std::string& number);
  void NoLotteryCount();

  void FirstLottery();
  void SecondLottery();
  void ThirdLottery();
  /// Opens the wheel and makes the next spin.
  void Rotaty();
  /// A spin on that group.
  void RotateLottery(int newnumber);
  /// A spin onto the table's row `values`, with no draw.
  void RotateLottery(int newnumber, int values);
  void IniteLottery(const LotteryConfig& lotteryConfig, int newnumber);

 private:
  void Update() override;
  void Turn();
  void WatchDay();
  void MakeSpin(int group);
  void StartTurn(int group);
  /// Shows this one of the four spin buttons, or with none the end of the day's spins.
  void OfferSpin(Handle<Button> button);
  Handle<Button> SpinButton(int spinsMade, bool firstIsFree) const;
  Task ShowGift(Lottery prize);

  float turnTargetAngle = 0;
  float startTurnTargetAngle = 0;
  float turnTimeCount = 0;
  float timeCount = 0;
  DateTime cacheDateTime = DateTime::Now();
  bool busy_ = false;
};

/// Where each slot lies on the wheel, in degrees from the right.
inline constexpr std::array<float, LotteryConfig::kSlots> kSlotAngles = {
    -22.5f, -67.5f, 22.5f, 67.5f, 112.5f, 157.5f, 202.5f, 247.5f};

}  // namespace game
