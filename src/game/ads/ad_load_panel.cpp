/*
 * Turns requests from the event bus into ads, and takes the cover off the screen once an ad
 * appears or the wait ends. A rewarded ad may go through two waits, first to be ready and then to
 * appear; an interstitial goes straight to the second. `Open` and `AwaitAd` set up the waits, and
 * `LateUpdate` counts `timeCount` down and hands each frame to the watcher that `waitShow`
 * selects. `Init` must run first, since it subscribes to the requests.
 */
#include "game/ads/ad_load_panel.h"

#include "game/ads/ad_log.h"
#include "game/ads/ads_manager.h"
#include "game/core/events/event_const.h"
#include "game/core/events/event_handler.h"
#include "game/core/shortcuts.h"
#include "game/localization/simple_localization.h"

namespace game {
namespace {

/// How long the panel waits for an ad to be ready, and again for it to appear.
constexpr float kPatience = 3;
/// An ad that comes at once is not worth a spinner.
constexpr float kSpinnerDelay = 0.5f;
// With 3 s to wait, the looks come at about 1 s and 2 s; at 3 s the panel gives up.
constexpr float kReadinessInterval = 1;
constexpr float kShowInterval = 0.2f;

void ShowNoAdToast() {
  Game().ShowMessageIconToastPanel(
      SimpleLocalization::GetTextFixArabic(
          "Net-connection\u00A0failed,\u00A0please\u00A0try\u00A0later."),
      Game().GetSprite("spr_no_network"), 5);
}

}  // namespace

void AdLoadPanel::Init() {
  Owner().SetActive(false);
  Owner().KeepAcrossScenes();
  EventHandler::RegisterEvent(EventConst::ShowRewardAD, *this, &AdLoadPanel::Show);
  EventHandler::RegisterEvent(EventConst::ShowInsAD, *this, &AdLoadPanel::ShowInsAd);
  EventHandler::RegisterEvent(EventConst::OnShowADFinish, *this, &AdLoadPanel::Close);
}

void AdLoadPanel::Show(const std::string& cpCustomId, AdButton adButton,
                       const std::string& addStr4Button) {
  AdsManager& ads = AdsManager::Instance();
  if (ads.Busy() || AwaitsReadiness()) return;
  Log::Info("Show");
  Open(false);
  // Kept for `WatchReadiness`, which makes the request later when no ad is ready now.
  _cpCustomId = cpCustomId;
  _adButton = adButton;
  _addStr4Button = addStr4Button;
  if (!ads.IsRewardReady()) return;
  ads.ShowRewardAd(cpCustomId, adButton, addStr4Button);
  AwaitAd(kShowInterval);
}

void AdLoadPanel::ShowInsAd(const std::string& id) {
  AdsManager& ads = AdsManager::Instance();
  if (ads.playing) return;
  // This must come before `Open`, after which `AwaitsReadiness` would be true for any request.
  if (AwaitsReadiness()) ads.Abandon(_cpCustomId);
  Open(true);
  ads.ShowIntersitialAd(id);
  AwaitAd(kShowInterval);
}

void AdLoadPanel::Close() {
  Log::Info("Close");
  Owner().SetActive(false);
}

void AdLoadPanel::Open(bool interstitial) {
  ins = interstitial;
  waitShow = false;
  timeCount = kPatience;
  checkTime = kPatience - kReadinessInterval;
  loadAnimGO->SetActive(false);
  Owner().SetActive(true);
}

void AdLoadPanel::AwaitAd(float firstLook) {
  waitShow = true;
  // The wait starts afresh, so an ad that took 2 s to be ready still has 3 s to appear.
  timeCount = kPatience;
  checkTime = kPatience - firstLook;
}

void AdLoadPanel::LateUpdate() {
  timeCount -= Time::Delta();
  // An interstitial gets no spinner; for a rewarded ad it turns on once less than 2.5 s are left.
  if (!ins && timeCount < kPatience - kSpinnerDelay) loadAnimGO->SetActive(true);
  waitShow ? WatchShow() : WatchReadiness();
}

void AdLoadPanel::WatchShow() {
  if (timeCount >= checkTime && timeCount >= 0) return;
  AdsManager& ads = AdsManager::Instance();
  if (ads.didShowSuccess) {
    LogAds(" did show & close");
    Close();
  } else if (timeCount < 0 || !ads.playing) {
    LogAds(" did show failed & close");
    Close();
    // Reached with `playing` still set only when the time ran out; the failure is then reported
    // from here.
    if (ads.playing) ads.OnOpenAdsFailed();
  } else {
    LogAds(" wait Ads Show");
    checkTime -= kShowInterval;
  }
}

void AdLoadPanel::WatchReadiness() {
  AdsManager& ads = AdsManager::Instance();
  if (timeCount < 0) {
    ShowNoAdToast();
    Close();
    ads.Abandon(_cpCustomId);
  } else if (timeCount < checkTime) {
    checkTime -= kReadinessInterval;
    if (ads.IsRewardReady()) {
      ads.ShowRewardAd(_cpCustomId, _adButton, _addStr4Button);
      AwaitAd(0.3f);
    } else if (Facade::LogEnabled()) {
      Log::Warning("[AdLoadPanel]:fail");
    }
  }
}

namespace {

void BuildAdLoadPanel(Object& root) {
  auto& panel = root.Add<AdLoadPanel>();
  auto screen = kit::Screen(root, kit::order::kAd).Hidden();
  kit::Dim(screen, 0.6f).Add<kit::Appear>(1.f);
  panel.loadAnimGO = kit::Spinner(screen, 140).Hidden();
}

const RegisteredTemplate kAdLoadPanel("pfb_AdLoadPanel", BuildAdLoadPanel);

}  // namespace

}  // namespace game
