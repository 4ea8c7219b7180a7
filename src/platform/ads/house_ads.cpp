/*
 * Serves ads from a single screen that is created once and kept across scenes. Requests are
 * answered through After(0), once the asking call has returned, and showing_ lets only one ad run
 * at a time.
 */
#include "platform/ads/house_ads.h"

#include "engine/assets/template.h"
#include "platform/ads/house_ad_screen.h"

namespace platform {

void HouseAds::Initialize(const Options&) {
  if (screen_) return;
  screen_ = engine::Instantiate<HouseAdScreen>("pfb_HouseAd");
  screen_->Owner().KeepAcrossScenes();
}

void HouseAds::SetPaused(bool paused) {
  if (screen_) screen_->SetPaused(paused);
}

// Supply::Fail passes here and is turned down in Show, like an ad that only seemed ready.
bool HouseAds::CanShow() const { return screen_ && !showing_ && supply != Supply::None; }

bool HouseAds::IsRewardedAvailable() const { return CanShow(); }

bool HouseAds::IsInterstitialReady() const { return CanShow() && interstitialLoaded_; }

void HouseAds::LoadInterstitial() {
  if (!screen_) return;
  screen_->After(0, [this] {
    interstitialLoaded_ = true;
    if (supply == Supply::None) {
      onInterstitialLoadFailed("no ad to show");
    } else {
      onInterstitialReady();
    }
  });
}

void HouseAds::ShowRewarded() {
  Show(true, onRewardedOpened, onRewardedShowFailed, [this](bool watched) {
    if (watched) onRewarded();
    onRewardedClosed();
  });
}

void HouseAds::ShowInterstitial() {
  // A loaded ad serves one attempt, even a failed one.
  interstitialLoaded_ = false;
  Show(false, onInterstitialOpened, onInterstitialShowFailed,
       [this](bool) { onInterstitialClosed(); });
}

// The signals are captured by reference and used after Show has returned, so they have to outlive
// the call, as members do.
void HouseAds::Show(bool rewarded, const engine::Signal<>& opened,
                    const engine::Signal<const std::string&>& failed,
                    std::function<void(bool)> closed) {
  if (!screen_) return;
  if (showing_ || supply != Supply::Ready) {
    screen_->After(0, [&failed] { failed("the ad could not be shown"); });
    return;
  }
  // Set now and not in the delayed call, so that a second request in between is refused.
  showing_ = true;
  screen_->After(0, [this, rewarded, &opened, closed] {
    screen_->Open(rewarded, [this, closed](bool watched) {
      // Cleared first, so that a listener of `closed` can ask for the next ad.
      showing_ = false;
      closed(watched);
    });
    opened();
  });
}

}  // namespace platform
