#pragma once

#include "game/prelude.h"

namespace game {

class PlayerData;

/// Follows the player's coming and going: leaving schedules the reminders, and a return cancels
/// them and chooses the day's first pop-up.
class NotificationTest final : public Component {
 public:
  static constexpr int EnergyPushID = 2;
  static constexpr int WelcomePushID = 3;
  static constexpr int CloudMessage = 4;
  static constexpr int MusicPushID = 5;
  static constexpr int UniversalPushID = 6;
  static constexpr int Christmas1 = 7;
  static constexpr int Christmas2 = 8;
  static constexpr int Christmas3 = 9;
  static constexpr int Christmas4 = 10;

  static void ClearNotifications();
  static void Stop(int id);
  /// Schedules the hearts-full reminder.
  static void PushEnergyReply(int seconds);
  static void ShowCloudMessage(const std::string& title, const std::string& msg);

  void EnergyPushLogic(bool focus, DateTime now);
  /// `first` is the very first opening of the game, when the guide has the screen.
  void DailyRewardLogic(bool focus, DateTime now, bool first);

  Handle<PlayerData> playerData;

 private:
  void OnStart() override { ClearNotifications(); }
  void OnFocus(bool focus) override;
  void OfferSignIn(DateTime now, bool first);
};

}  // namespace game
