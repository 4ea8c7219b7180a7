#pragma once

#include "game/prelude.h"

namespace game {

class SignInReward;

/// The daily reward: a box on each of the first seven days, and the wheel from then on.
class SignInManager final : public Component {
 public:
  static constexpr int kDays = 7;

  std::vector<Handle<SignInReward>> rewardList;
  /// Claim a skin, put it on, and claim double for an ad.
  Handle<Button> reciveBtn, equipBtn, doubleBtn;
  /// Claims plainly on a day that offers the double.
  Handle<Button> plainBtn;
  /// What the doubled claim would give.
  Handle<Image> itemImage;
  Handle<Text> itemNum;

  void Init(std::function<int()> getCount, std::function<void(int)> setCount,
            std::function<DateTime()> getTime, std::function<void(DateTime)> setTime);
  void Show();
  void Hide() { Owner().SetActive(false); }
  bool IsDisplay() const { return Owner().ActiveSelf(); }
  void RefreshUI();
  void TryClaim();
  /// Claims today's box, if it is still open.
  void OnSignSuccess(int mult);
  /// Puts on the skin that was just claimed, and closes.
  void Equip();

 private:
  void OnStart() override;
  void ShowWheelInstead();
  bool ClaimOpen() const;
  SignInReward& BoxOfDay(int count) const;

  std::function<int()> getSignCount;
  std::function<void(int)> setSignCount;
  std::function<DateTime()> getFinalSignInTime;
  std::function<void(DateTime)> setFinalSignTime;
};

}  // namespace game
