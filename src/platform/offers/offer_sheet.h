#pragma once

#include <memory>

#include "platform/offers/offers.h"
#include "platform/store/key_value_store.h"

namespace platform {

/// Offers on the desktop: a confirmation sheet, with no price and no payment.
class OfferSheet final : public Offers, public engine::Tracked {
 public:
  explicit OfferSheet(std::shared_ptr<KeyValueStore> store) : store_(std::move(store)) {}

  void Present(const Offer& offer) override;
  bool SubscriptionOver() const override;
  void ForgetSubscription() override;

 private:
  void Take(Offer offer);
  void Dismiss();

  std::shared_ptr<KeyValueStore> store_;
  engine::Handle<engine::Object> sheet_;
};

}  // namespace platform
