/*
 * Gives a returning player a few diamonds, or a multiple of them for an ad. The plain claim queues
 * the flight, records the time and closes; the ad button hands the gift's object to `AdsEvent` as
 * the starting point. Both buttons also get a reporting handler in `OnCreate`.
 */
#include "game/economy/rewards/welcome_back_panel.h"

#include "game/ads/ads_event.h"
#include "game/economy/context.h"
#include "game/economy/widgets/art.h"
#include "game/economy/widgets/widgets.h"

namespace game {
namespace {

void BuildWelcomeBackPanel(Object& root) {
  auto& panel = root.Add<WelcomeBackPanel>();
  const kit::Dialog dialog(root, "Welcome back!");
  const Handle<Object> gift = Prize(dialog, art::kSomeDiamonds, 380, kit::kIce);
  panel.rewardNumtText = kit::Amount(dialog, art::kDiamondIcon, {}, 84, kit::kGold).Label();

  const auto ad = dialog.AdButton("Claim").WithPrice(art::kDiamondIcon).Named("Triple");
  panel.totalRewardNumText = ad.Price();
  panel.text = kit::Badge(ad, {}).CentreAt(kit::kTopRight, -30, -6).Label();
  panel.pushEventButton = ad.Add<PushEventButton>();
  panel.adsEvent = ad.Add<AdsEvent>(PushEventButton::AdButton::AD201_520);
  // The panel is captured by reference, which holds because the button is built under the same
  // root.
  ad.OnClick(panel, [&panel, gift] { panel.adsEvent->ShowReward_DailyDiamonds(gift); });

  panel.Receive = dialog.TextButton("Claim").WithBackKey().OnClick(panel, [&panel, gift] {
    // `rewardNum` is read at the click, so the flight uses the value current then.
    Game().OnDidGive_FreeDiamonds(gift, Game().PlayerItemPanelDiamondImageTransf(),
                                  panel.rewardNum);
    panel.ToGetADDiamond();
  });
  root.SetActive(false);
}

const RegisteredTemplate kPanel("pfb_Welcome Back Panel", BuildWelcomeBackPanel);

}  // namespace

void WelcomeBackPanel::OnCreate() {
  // This is a static slot, so a second panel of this kind would take the first one's place.
  AdsEvent::welcomeBackPanel = this;
  pushEventButton->ad = PushEventButton::AdType::ad503;
  adsEvent->addStr2Button = std::to_string(count);
  text->SetText(std::to_string(count));
  rewardNumtText->SetText(std::to_string(rewardNum));
  // With the default gift of 30 and a count of 3, the badge reads "3", the plain amount "30" and
  // the ad's price "x90". The texts are written once, so later changes to the fields would not
  // show.
  totalRewardNumText->SetText(fmt::format("x{}", rewardNum * count));
  adsEvent->Owner().Get<Button>()->onClick.Add(*this,
                                               [] { Report(PushEventType::click_welcomeback_ad); });
  Receive->Get<Button>()->onClick.Add(*this,
                                      [] { Report(PushEventType::click_welcomeback_receive); });
  Report(PushEventType::show_welcomeback, {{"has_ad", "1"}});
}

void WelcomeBackPanel::ToGetADDiamond() {
  if (Facade::LogEnabled()) Log::Info("update FinalWelcomeDiamondDateTime");
  Profile().SetFinalWelcomeDiamondDateTime(DateTime::Now().TicksText());
  Report(PushEventType::ad_shouldshow, {{"p", "30diamond"}});
  ClosePanel();
}

// The common way out for the plain claim and for `OnGiven`: it brings back the menu's music and
// the home particles, and lifts the flag that held the menu music back.
void WelcomeBackPanel::ClosePanel() {
  Game().PlayLastMusic();
  Game().OpenHomePartcilSysytem();
  Owner().SetActive(false);
  Game().stopMenuBGMPlay4WelcomePanel = false;
}

}  // namespace game
