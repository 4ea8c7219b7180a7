#pragma once

#include "game/prelude.h"

namespace game {

/// The timed benefits: unlimited hearts, unlimited revives and no pop-up ads.
class UnlimitedPeriods {
 public:
  /// When each ends, in ticks. Set-up copies them from the profile.
  int64_t ExpirationTime4Heart = 0;
  int64_t ExpirationTime4Revive = 0;
  int64_t ExpirationTime4Ad = 0;

  /// Whether hearts are counted.
  bool HeartIsExpiration() const;
  /// Whether revives are counted.
  bool ReviveIsExpiration() const;
  bool AdIsExpiration() const;

  /// A running period is lengthened; one that is over starts again from now.
  void UpdateExpirationTime4Heart(int64_t addtick);
  void UpdateExpirationTime4Revive(int64_t addtick);
  void UpdateExpirationTime4Ad(int64_t addtick);
  void UpdateItemPackageExpirationTime(TimeSpan duration);

  /// Ends the period for this run; the stored end stays.
  void ResetExpirationTime4Heart();
  void ResetExpirationTime4Revive();

  /// True when the period is over; otherwise sets the time left.
  bool GetHeartExpirationTimeCount(int& h, int& m, int& s) const;
  bool GetReviveExpirationTimeCount(int& h, int& m, int& s) const;
};

}  // namespace game
