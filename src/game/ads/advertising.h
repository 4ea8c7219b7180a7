#pragma once

#include <string>

#include "game/prelude.h"

namespace game {

/// Decides when an interstitial is due, and keeps the day's count of rewarded ads.
class Advertising {
 public:
  /// The interstitials shown in this run, and when the last one was; the start until then.
  int showInsTime = 0;
  DateTime preShowInsDateTime = DateTime::Now();

  /// Interstitials are off for good: the player is a VIP, or has removed them.
  bool RemovePopAds() const;
  bool CanPlayInsAd() const;
  /// Asks for an interstitial if one is due and ready; says whether it did.
  bool TryShowIns(const std::string& insID);

  void RewardCount4DayAdd1();
  /// Unlocks the stage that an ad was watched for, and leads into it.
  void OnDidGive_UnlockWithADStage();
};

}  // namespace game
