#pragma once

#include <functional>

#include "engine/scene/object.h"
#include "platform/ads/ad_mediation.h"

namespace platform {

class HouseAdScreen;

/// The desktop's ads: the game's own clip, which needs no network and no key.
class HouseAds final : public AdMediation {
 public:
  /// What there is to show. Only a test rig has reason to change it.
  enum class Supply { Ready, None, Fail };

  Supply supply = Supply::Ready;

  void Initialize(const Options& options) override;
  void SetPaused(bool paused) override;
  bool IsRewardedAvailable() const override;
  void ShowRewarded() override;
  bool IsInterstitialReady() const override;
  void LoadInterstitial() override;
  void ShowInterstitial() override;

 private:
  bool CanShow() const;
  void Show(bool rewarded, const engine::Signal<>& opened,
            const engine::Signal<const std::string&>& failed, std::function<void(bool)> closed);

  engine::Handle<HouseAdScreen> screen_;
  bool showing_ = false;
  bool interstitialLoaded_ = false;
};

}  // namespace platform
