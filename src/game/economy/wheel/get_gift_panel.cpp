/*
 * Shows the prize that the wheel gave and pays it out once. `Show` keeps a copy of the prize and
 * sets `owed_`; `ReceiveReward` clears the flag, pays through `UnreceivedPrize` and closes the
 * panel. `Close` then tells the wheel that it may spin again.
 */
#include "game/economy/wheel/get_gift_panel.h"

#include "game/economy/context.h"
#include "game/economy/wheel/lottery_panel.h"
#include "game/economy/wheel/unreceived_prize.h"
#include "game/economy/widgets/widgets.h"

namespace game {
namespace {

using enum PushEventType;

/// A prize that an ad can triple.
struct TripleOffer {
  Lottery::PrizeKind kind;
  int number;
  PushEventType offered, received;
};

constexpr TripleOffer kTripleOffers[] = {
    {Lottery::kHearts, 10, Show_lottery_triple_10H, Click_lottery_triple_10H},
    {Lottery::kHearts, 20, Show_lottery_triple_20H, Click_lottery_triple_20H},
    {Lottery::kDiamonds, 50, Show_lottery_triple_50D, Click_lottery_triple_50D},
    {Lottery::kRevives, 10, Show_lottery_triple_10R, Click_lottery_triple_10R},
};

const TripleOffer* TripleOfferFor(const Lottery& prize) {
  for (const TripleOffer& offer : kTripleOffers) {
    // Kind and amount must both match, so 10 hearts can be tripled and 15 cannot.
    if (offer.kind == prize.Kind() && offer.number == prize.number) return &offer;
  }
  return nullptr;
}

}  // namespace

void GetGiftPanel::OnCreate() {
  // Both handlers report the press and nothing more; the payment goes through `ReceiveReward`.
  triple->onClick.Add(*this, [] { Report(click_lotteryreceive_ad); });
  receive->onClick.Add(*this, [] { Report(click_lotteryreceive_receive); });
}

void GetGiftPanel::Show(const Lottery& prize) {
  newLottery = prize;
  owed_ = true;
  ShowOnly(images, ParseInt(prize.nameid).value_or(-1));
  ShowOnly(icons, prize.Kind());
  const auto amount = [&](int64_t multiple) {
    return fmt::format("  x   {}{}", multiple * prize.number, prize.Timed() ? "H" : "");
  };
  Type->SetText(amount(1));
  tripleNumText->SetText(amount(3));

  const TripleOffer* offer = TripleOfferFor(prize);
  SetShown(receive, true);
  SetShown(triple, offer);
  kit::SetLook(*receive, offer ? kit::ButtonLook::Quiet : kit::ButtonLook::Primary);
  if (offer) Report(offer->offered);
  Report(show_lotteryreceive, {{"has_ad", offer ? "1" : "0"}});
}

void GetGiftPanel::ReceiveReward(int Multiple) {
  // The flag is cleared before the payment, so a second call pays nothing.
  if (!std::exchange(owed_, false)) return;
  UnreceivedPrize::Pay(newLottery, Multiple);
  if (const TripleOffer* offer = TripleOfferFor(newLottery)) Report(offer->received);
  Close();
}

void GetGiftPanel::Close() {
  owed_ = false;
  Owner().SetActive(false);
  // Comes first, because `ShowLotteryPanel` returns at once while the wheel is busy.
  // `CloseLotteryPanel` comes last, so that a wheel with no spins left is hidden again.
  Panels().lotteryPanel->OnPrizeReceived();
  Game().ShowLotteryPanel();
  Game().CloseLotteryPanel();
}

}  // namespace game
