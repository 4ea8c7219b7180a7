#pragma once

#include "game/prelude.h"

namespace game {

class MonoTimer;

/// The strip of counters at the top of the screen: crowns, cups, hearts, diamonds and revives.
class PlayerItemPanel final : public Component {
 public:
  /// Places in `itemList`.
  enum Slot { kCrownSlot, kCupSlot, kHeartSlot, kDiamondSlot, kReviveSlot, kSlotCount };
  /// Where a count sits while a countdown is shown under it.
  static constexpr float kRaisedNumberY = 12;

  Handle<Text> crownText, cupText, energyText, diamondText, resurrectionText;
  /// Where flying rewards land.
  Handle<Object> energyTransf, diamondImageTransf, reviveTransf;
  Handle<Text> timeCount4EnergyText, timeCount4ReviveText;
  Handle<Object> timeCount4EnergyCanvas, timeCount4ReviveCanvas;
  Handle<Object> energyUnlimitedIcon, reviveUnlimitedIcon;
  std::array<Handle<Object>, kSlotCount> itemList;
  Handle<LayoutGroup> gridLayoutGroup;
  std::vector<Handle<Object>> addIconArray;

  /// The timers run on objects of their own, since the bar is often hidden.
  void CreateTimers();

  void UpdateEnergyText(int value);
  void UpdateDiamondText(int value);
  void UpdateReviveText(int value);
  void UpdateCrownText(int value);
  void UpdateCupText(int value);

  void UpdateItemLayout(bool crown, bool cup, bool heart, bool diamond, bool revive);
  /// Shows the bar as in the menu.
  void ShowAndHdieReviveItem();
  /// Shows the bar as in a stage or over a buy panel.
  void ShowAndHidCrownItem();

  void ActiveEnergyUnlimitedIcon();
  void ActiveReviveUnlimitedIcon();
  void ShowTimeCount4Energy(const std::string& time);
  void HideTimeCount4Energy();
  /// Says whether the countdown was shown.
  bool CloseTimeCount4Energy();
  void VIPEnergyRestart();

  Vec3 energyPosition() const { return energyTransf->Position(); }
  Vec3 diamondTextPosition() const { return diamondText->Owner().Position(); }
  Vec3 resurrectionPosition() const { return reviveTransf->Position(); }

 private:
  void OnStart() override;
  void ShowAt(int order);
  void ShowEnergyCountdown(bool shown);
  void ShowEnergyUnlimited(bool unlimited);
  void ShowReviveUnlimited(bool unlimited);

  bool ShowCrown = false, showCup = false, showHeart = false, showDiamond = false,
       showRevive = false;
  Handle<MonoTimer> energyMonoTimer, reviveMonoTimer;
  int energyValue = -1;
};

/// "47:59:09": the hours are not wrapped into days.
std::string CountdownText(TimeSpan left);

}  // namespace game
