/*
 * Reads and updates the player's match record in the profile, and supplies the avatar frame and
 * the connection check.
 */
#include "game/modes/pk/pk_data.h"

#include "game/core/shortcuts.h"
#include "game/data/player_data.h"
#include "platform/services.h"

namespace game {

PKRecord StoredPKRecord() {
  const PlayerData& profile = Profile();
  return {profile.PK_Times(), profile.PK_Win(), profile.PK_WinStreak(), profile.PK_Lose()};
}

void CountPKResult(bool win) {
  PlayerData& profile = Profile();
  // The four counters are worked out together from the old record before the first is written.
  const PKRecord record = StoredPKRecord().After(win);
  profile.SetPK_Times(record.times);
  profile.SetPK_Win(record.wins);
  profile.SetPK_WinStreak(record.winStreak);
  profile.SetPK_Lose(record.losses);
}

SpriteRef PlayerFrame(bool vip) {
  return Game().GetSprite(vip ? "spr_pk_vip_mask" : "spr_pk_p1_mask");
}

bool ConnectionFoundLost() {
  constexpr int kFramesBetweenChecks = 20;
  // At 60 frames a second this asks three times a second; on the frames between, the answer is
  // false even when offline.
  return Time::FrameCount() % kFramesBetweenChecks == 0 &&
         !platform::Services::Current().network->Online();
}

}  // namespace game
