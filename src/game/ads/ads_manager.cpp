/*
 * Carries an ad from request to outcome and reports the steps to analytics. A rewarded request
 * stores its placement and clears the outcome flags; the network's callbacks then set those flags,
 * and the close queues a delivery that reads them and runs the placement's callbacks.
 * Interstitials run their own callbacks straight from the network's reports. `playing` spans the
 * ad itself and `deliveryQueued_` the gap between close and delivery, so a rewarded request has to
 * find both down.
 */
#include "game/ads/ads_manager.h"

#include "game/ads/ad_log.h"
#include "game/ads/ads_agent.h"
#include "game/core/events/event_const.h"
#include "game/core/events/event_handler.h"
#include "game/core/shortcuts.h"
#include "game/data/player_data.h"
#include "game/services/push_event_button.h"
#include "platform/services.h"

namespace game {
namespace {

void Report(const PushEventButton::EventName& name, const EventParams& params = {}) {
  PushEventButton::PushEvent(name, params);
}

void MuteMusic(bool mute) {
  Game().SetBGMMute(mute);
  Game().SetTryListenBGMMute(mute);
}

/// Runs one callback of the first entry for a placement, if there is one.
template <class Entry>
void Invoke(const std::vector<Entry>& entries, const std::string& id,
            std::function<void()> Entry::* callback) {
  // Only the first match counts, so a second entry with the same id is not reached. Testing the
  // callback first matters because calling an empty std::function throws, and placements may leave
  // callbacks empty.
  const auto entry = std::ranges::find(entries, id, &Entry::id);
  if (entry != entries.end() && (*entry).*callback) ((*entry).*callback)();
}

// The member pointer picks the agent's query, so both ad kinds share these steps. Being offline
// answers false before the agent is asked, and an exception from the query counts as not ready.
// The success event is sent on every positive answer, not once per loaded ad.
bool IsReady(const AdsAgent& agent, bool (AdsAgent::*query)() const, PushEventType success) {
  if (!platform::Services::Current().network->Online()) return false;
  LogAds("CallIsReady");
  try {
    if (!(agent.*query)()) return false;
  } catch (const std::exception& error) {
    Log::Error("isRewardReady Error:{}", error.what());
    return false;
  }
  Report(success);
  return true;
}

std::string DeviceLanguage() { return platform::Services::Current().device->Language(); }

}  // namespace

void AdsManager::OnCreate() {
  instance_ = this;
  // `adsWorks` is used here already, so whoever builds this component must assign it before
  // `OnCreate` runs.
  adsWorks->SetAdsManager(*this);
}

bool AdsManager::IsRewardReady() const {
  return IsReady(*adsWorks, &AdsAgent::IsAdVideoAvailable, PushEventType::ADV_load_success);
}

bool AdsManager::IsInterstitialReady(const std::string&) const {
  return IsReady(*adsWorks, &AdsAgent::IsInterstitialReady, PushEventType::ADI_load_success);
}

void AdsManager::ShowRewardAd(const std::string& cpCustomId, AdButton adButton,
                              const std::string& extra) {
  // A queued delivery still reads the placement, the button and `didGiven`; a request let through
  // now would overwrite them and lose the earlier reward.
  if (Busy()) return;
  LogAds("ShowRewardAd");
  // A `didGiven` left over from the last ad would pay out for this one even if it were skipped.
  didShowSuccess = didClick = didGiven = false;
  nowADButton = adButton;
  addStr4Button = extra;
  nowRewardADID = cpCustomId;
  playing = true;
  try {
    MuteMusic(true);
    Game().DisableBlockUIRaycastPanel();
    Report(PushEventType::ADV_show_success);
    adsWorks->ShowRewardAds(AdType::DefaultRewardedVideo, false);
    Report(PushEventType::AD_show_call);
  } catch (const std::exception& error) {
    LogAds(fmt::format("CallError :{}", error.what()));
    Report(PushEventType::ADS_SHOW_ERROR, {{"info", error.what()}});
    // `OnOpenAdsFailed` has to follow, since it lowers `playing`; otherwise all later requests
    // would be ignored and the music would stay muted.
    EventHandler::ExecuteEvent(EventConst::OnShowADFinish);
    OnOpenAdsFailed();
  }
}

void AdsManager::ShowIntersitialAd(const std::string& cpPlaceId) {
  if (playing) return;
  didShowSuccess = false;
  playing = true;
  MuteMusic(true);
  // Only reports the case, and the request goes on. The filter itself is
  // `Advertising::CanPlayInsAd`, which comes before the request.
  if (Game().RemovePopAds()) Report(PushEventType::removead_error);
  LogAds("ShowIntersitialAd");
  nowInsADID = cpPlaceId;
  adsWorks->ShowInterstitialVideo(AdType::DefaultInterstitial);
}

void AdsManager::OnOpenAdsFailed() {
  LogAds("OnOpenAdsFailed");
  CallByADClose();
  // A reward that awaits delivery belongs to an earlier ad, which did not fail.
  if (!deliveryQueued_) Abandon(std::exchange(nowRewardADID, {}));
}

void AdsManager::Abandon(const std::string& cpCustomId) const {
  Invoke(m_RewardArray, cpCustomId, &RewardCallback::onDidAbandon);
}

void AdsManager::CallByADClose() {
  playing = false;
  MuteMusic(false);
}

void AdsManager::ActionForSdkInitFinish(bool, const std::string&) {
  Report(PushEventType::ADV_request);
  Report(PushEventType::ADI_request);
}

void AdsManager::ActionForRewardLoadSuccess() { Report(PushEventType::AD_request_success); }

void AdsManager::ActionForRewardLoadFail(const std::string& msg) {
  Report(PushEventType::AD_request_fail, {{"r", msg}, {"l", DeviceLanguage()}});
}

void AdsManager::ActionForSdkRewardWillOpen() {
  Report(PushEventType::AD_show_success, {{"type", nowRewardADID}});
}

void AdsManager::ActionForSdkRewardDidOpen() {
  didShowSuccess = true;
  Report(PushEventType::AD_show_success);
}

void AdsManager::ActionForSdkRewardDidGiven() {
  // Records the reward without granting it; the grant waits for `DelayOnDidCloseAction`, which
  // reads this flag.
  didGiven = true;
  Game().HideMessagePanel();
}

void AdsManager::ActionForSdkRewardDidClick() {
  didClick = true;
  Report(PushEventType::AD_click);
}

void AdsManager::ActionForSdkRewardDidClose() {
  LogAds("ActionForSdkRewardDidClose");
  didShowSuccess = true;
  Game().RewardCount4DayAdd1();
  const int count = Profile().ShowRewardADCount() + 1;
  Profile().SetShowRewardADCount(count);
  // Tested for equality, so a rising count reports each milestone once, at exactly 5 and exactly
  // 10.
  if (count == 5) Report(PushEventType::AD5);
  if (count == 10) Report(PushEventType::AD10);

  // Lowered before the push, because the queue stands still while an ad plays. `Busy` stays true
  // through `deliveryQueued_`.
  playing = false;
  // With no placement, as after `ResetAD`, nothing will be delivered, so the music must come back
  // here instead of in the delivery.
  if (nowRewardADID.empty()) {
    MuteMusic(false);
  } else if (!std::exchange(deliveryQueued_, true)) {
    Game().actionQueue.PushAction(*this, CallAction([this] { DelayOnDidCloseAction(); }));
  }
  Game().HideMessagePanel();
  Report(PushEventType::AD_show_close);
}

void AdsManager::DelayOnDidCloseAction() {
  LogAds("DelayOnDidCloseAction");
  deliveryQueued_ = false;
  MuteMusic(false);
  // Read at delivery and not at close, so a `ResetAD` in between still cancels the outcome.
  // Emptying the member first lets a callback below store a new request that is not wiped
  // afterwards.
  const std::string placement = std::exchange(nowRewardADID, {});
  // Runs for earned and skipped ads alike. Such a callback must not start another rewarded ad,
  // which would clear `didGiven` before it is read below.
  Invoke(m_RewardArray, placement, &RewardCallback::onDidClose);
  Game().HideMessagePanel();
  // `didGiven` is tested first: a skipped ad sends "422" even if it was clicked, an earned one
  // "411" with a click and "410" without.
  PushEventButton::PushEvent4AD(nowADButton, addStr4Button,
                                !didGiven  ? "422"
                                : didClick ? "411"
                                           : "410");
  if (!didGiven) return Abandon(placement);
  EventHandler::ExecuteEvent(EventConst::OnShowADFinish);
  Invoke(m_RewardArray, placement, &RewardCallback::onDidGiven);
}

void AdsManager::ActionForIntsLoadSuccess(const std::string& id) {
  Report(PushEventType::ADInsert_request_success, {{"ins", id}});
}

void AdsManager::ActionForIntsLoadFail(const std::string& id, const std::string& msg) {
  LogAds(msg);
  Report(PushEventType::ADInsert_request_fail, {{"r", msg}, {"l", DeviceLanguage()}, {"ins", id}});
}

void AdsManager::ActionForInterstitialDidShow(const std::string& callbackID) {
  didShowSuccess = true;
  Invoke(m_InterstitialArray, nowInsADID, &InterstitialCallback::onDidShow);
  Report(PushEventType::ADInsert_show, {{"ins", callbackID}});
  PushEventButton::PushEvent("207", "410", "510", PushEventType::ADInsert);
}

void AdsManager::ActionForInterstitialDidClick(const std::string& placeId) {
  Invoke(m_InterstitialArray, placeId, &InterstitialCallback::onDidClick);
  Report(PushEventType::ADInsert_click, {{"ins", placeId}});
}

void AdsManager::ActionForInterstitialDidClose() {
  playing = false;
  didShowSuccess = true;
  Invoke(m_InterstitialArray, nowInsADID, &InterstitialCallback::onDidClose);
  Game().DisableBlockUIRaycastPanel();
  // The music returns through the queue, which can move again because `playing` was lowered above.
  // The action captures nothing, so it does not depend on this component.
  Game().actionQueue.PushAction(CallAction([] {
    LogAds("actionForInterstitialDidClose");
    MuteMusic(false);
  }));

  const int count = Profile().ShowInsertADCount() + 1;
  Profile().SetShowInsertADCount(count);
  if (count == 5) Report(PushEventType::ADInsert5_new, {{"ins", nowInsADID}});
  if (count == 10) Report(PushEventType::ADInsert10_new, {{"ins", nowInsADID}});
}

}  // namespace game
