#pragma once

namespace game {

// The notifications that the console sends, to see how they arrive.

void SendHeartTestNotification();
void SendDailyRewardTestNotification();
void SendMusicTestNotifications();
void SendRewardTestNotifications();

}  // namespace game
