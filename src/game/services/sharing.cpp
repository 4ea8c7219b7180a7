/*
 * Hands texts and web addresses to the device, and tells the player with a toast how a share went
 * or why a page did not open. The invitation and the share button both end in DoSystemShare, the
 * button by way of the Facade, and OpenPage ends in OpenUrl.
 */
#include "game/services/sharing.h"

#include "game/core/shortcuts.h"
#include "game/services/share_button.h"
#include "game/services/toast.h"
#include "platform/services.h"

namespace game {
namespace {

using platform::Services;

constexpr const char* kShareTitle = "Orvanta";
constexpr float kShareSeconds = 2;
constexpr float kToastSeconds = 3;

}  // namespace

void Sharing::DoSystemShare(const std::string& title, const std::string& text) {
  ShowToast(kToastSeconds,
            Services::Current().device->Share(title, text) ? "share_copied" : "share_failed");
  // The event follows a failed share as well, since the result only picks the toast.
  Game().After(kShareSeconds, [] { EventHandler::ExecuteEvent(EventConst::OnShareFinish); });
}

void Sharing::ShareGame() {
  // The English sentence itself is the localisation key.
  DoSystemShare(kShareTitle, SimpleLocalization::GetText("Amazing Game!! Let's play together!!") +
                                 Services::Current().addresses.shortLink);
}

void Sharing::OpenPage(std::string platform::Addresses::* page) {
  OpenUrl(Services::Current().addresses.*page);
}

void Sharing::OpenUrl(const std::string& url) {
  if (url.empty()) return ShowToast(kToastSeconds, "page_not_set");
  if (!Services::Current().device->OpenPage(url)) ShowToast(kToastSeconds, "page_not_opened");
}

void ShareButton::ShareBtnPress() {
  Game().DoSystemShare(kShareTitle, shareText + Services::Current().addresses.storePage);
  // Logged at once, while OnShareFinish is still about 2 s away.
  Log::Info("Share Finish");
}

}  // namespace game
