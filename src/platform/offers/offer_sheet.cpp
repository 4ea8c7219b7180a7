/*
 * Shows an offer as a dialog and records when a subscription taken there ends. Take closes the
 * sheet, stores the end and fires onTaken; Dismiss only closes it. The end lives in the key-value
 * store as ticks text, where SubscriptionOver compares it with the clock.
 */
#include "platform/offers/offer_sheet.h"

namespace platform {
namespace {

using namespace engine;

const std::string kSubscriptionEnd = "OfferSubscriptionEnd";

/// Above every pop-up that can make an offer.
constexpr int kSheetOrder = kit::order::kPopUp + 60;

}  // namespace

void OfferSheet::Present(const Offer& offer) {
  Dismiss();
  sheet_ = Object::Build("OfferSheet", nullptr, [&](Object& root) {
    const kit::Dialog dialog(root, offer.title, kSheetOrder);
    dialog.Hero(offer.picture, kit::kViolet, 320);
    kit::Label(dialog, offer.contents, 48, kit::kGold).Width(680).Named("Contents");
    dialog.Note("offer_sheet_note").Width(620);
    dialog.PrimaryButton("Take offer").OnClick(*this, [this, offer] { Take(offer); });
    dialog.TextButton("Cancel").WithBackKey().OnClick(*this, &OfferSheet::Dismiss);
  });
}

bool OfferSheet::SubscriptionOver() const {
  // Text that gives no time counts as no subscription, so the result is false.
  const auto end = DateTime::ParseTicks(store_->Get<std::string>(kSubscriptionEnd, ""));
  return end && *end <= DateTime::Now();
}

void OfferSheet::ForgetSubscription() { store_->Set(kSubscriptionEnd, std::string()); }

void OfferSheet::Take(Offer offer) {
  Dismiss();
  // Stored before onTaken, so listeners find the new end. It counts from now and replaces an
  // earlier end: time left over is not added.
  if (offer.period) store_->Set(kSubscriptionEnd, (DateTime::Now() + *offer.period).TicksText());
  onTaken(offer.id);
}

void OfferSheet::Dismiss() {
  if (!sheet_) return;
  sheet_->SetActive(false);
  sheet_->Destroy();
  sheet_ = nullptr;
}

}  // namespace platform
