#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/prelude.h"
#include "game/services/event_names.h"

namespace game {

class AdsAgent;

/// Holds the one ad in progress, and turns what the network reports into its placement's outcome.
/// Screens ask for ads through the bus events `ShowRewardAD` and `ShowInsAD`, not through this.
class AdsManager final : public Component {
 public:
  /// What a rewarded placement does when its ad ends. Any may be empty.
  struct RewardCallback {
    std::string id;
    std::function<void()> onDidGiven;
    /// The ad was skipped, or could not be shown.
    std::function<void()> onDidAbandon;
    std::function<void()> onDidClose;
  };
  struct InterstitialCallback {
    std::string id;
    std::function<void()> onDidClose;
    std::function<void()> onDidShow;
    std::function<void()> onDidClick;
  };

  static AdsManager& Instance() { return *instance_; }
  static bool Exists() { return static_cast<bool>(instance_); }

  bool IsRewardReady() const;
  bool IsInterstitialReady(const std::string& cpPlaceId) const;
  /// An ad is playing, or its reward is still to be delivered. New requests are ignored meanwhile.
  bool Busy() const { return playing || deliveryQueued_; }

  void ShowRewardAd(const std::string& cpCustomId, AdButton adButton, const std::string& extra);
  void ShowIntersitialAd(const std::string& cpPlaceId);
  /// Ends the request in progress with nothing shown.
  void OnOpenAdsFailed();
  /// Tells a placement that it gets no ad after all.
  void Abandon(const std::string& cpCustomId) const;
  void CallByADClose();
  /// Forgets the placement, so that an ad that ends in another scene delivers nothing.
  void ResetAD() { nowRewardADID.clear(); }

  void ActionForSdkInitFinish(bool result, const std::string& msg);
  void ActionForRewardLoadSuccess();
  void ActionForRewardLoadFail(const std::string& msg);
  void ActionForSdkRewardWillOpen();
  void ActionForSdkRewardDidOpen();
  void ActionForSdkRewardDidGiven();
  void ActionForSdkRewardDidClick();
  void ActionForSdkRewardDidClose();
  void ActionForIntsLoadSuccess(const std::string& id);
  void ActionForIntsLoadFail(const std::string& id, const std::string& msg);
  void ActionForInterstitialDidShow(const std::string& callbackID);
  void ActionForInterstitialDidClick(const std::string& placeId);
  void ActionForInterstitialDidClose();

  std::vector<InterstitialCallback> m_InterstitialArray;
  std::vector<RewardCallback> m_RewardArray;
  Handle<AdsAgent> adsWorks;

  /// An ad has been asked for and has not ended. The Facade's queues stand still meanwhile.
  bool playing = false;
  /// The current ad has opened or closed.
  bool didShowSuccess = false;
  bool didClick = false;
  bool didGiven = false;
  AdButton nowADButton = AdButton::NONE;
  std::string addStr4Button;
  /// Empty when there is no rewarded request.
  std::string nowRewardADID;
  std::string nowInsADID;

 private:
  void OnCreate() override;
  void DelayOnDidCloseAction();

  static inline Handle<AdsManager> instance_;
  bool deliveryQueued_ = false;
};

}  // namespace game
