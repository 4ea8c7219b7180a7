#pragma once

#include <optional>
#include <string>

#include "engine/base/date_time.h"
#include "engine/base/signal.h"
#include "kit/kit.h"

namespace platform {

/// Asks the player whether they take an offer, and keeps the time of one that is for a period.
class Offers {
 public:
  struct Offer {
    std::string id;
    kit::Words title;
    kit::Words contents;
    std::string picture;
    /// Taking it begins a subscription of this length.
    std::optional<engine::TimeSpan> period;
  };

  /// With the offer's id, once for each taking.
  engine::Signal<const std::string&> onTaken;

  virtual ~Offers() = default;

  /// Replaces an offer that is still waiting for its answer.
  virtual void Present(const Offer& offer) = 0;

  /// A subscription has run out, and `ForgetSubscription` has not been called since.
  virtual bool SubscriptionOver() const = 0;
  virtual void ForgetSubscription() = 0;
};

}  // namespace platform
