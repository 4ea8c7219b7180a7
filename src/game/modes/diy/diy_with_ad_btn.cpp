/*
 * Takes a button press towards the list of the player's songs. A non-zero DIYGM opens the list
 * outright; without storage permission the press ends in asking for it, and otherwise an ad is
 * requested and the press is reported, both with the screen's code.
 */
#include "game/modes/diy/diy_with_ad_btn.h"

#include "game/ads/ads_const.h"
#include "game/core/events/event_const.h"
#include "game/core/events/event_handler.h"
#include "game/core/shortcuts.h"
#include "game/data/player_data.h"
#include "game/services/push_event_button.h"

namespace game {

void DIYWithADBtn::Enter(const std::string& screenCode) {
  Facade& facade = Game();
  if (Profile().DIYGM() != 0) return facade.DIYShowLocalClipList();
  if (!facade.GetWriteStoragePermission()) return facade.FetchWriteStoragePermissions();
  EventHandler::ExecuteEvent(EventConst::ShowRewardAD, AdsConst::diy, AdButton::ad_upload_btn,
                             screenCode);
  PushEventButton::PushEvent(PushEventType::ad_upload_btn, {{"p", screenCode}});
}

void LoadLocalMusic::ShowLocalMusic() { Game().DIYShowLocalClipList(); }

void LoadLocalMusic::Loadmusic() { Game().DIYGetLocalClip(); }

}  // namespace game
