/*
 * Builds the VIP offer and the panel that confirms it, and reports how players reach and use the
 * offer. Whoever opens the offer calls PushShowEvent with an entry number; the panel remembers it,
 * so that a later tap on "Get" is reported under the same entry. Both panels start hidden and
 * share one list of benefits.
 */
#include "game/economy/vip/vip_panel.h"

#include "game/economy/context.h"
#include "game/economy/shop/offers.h"
#include "game/economy/widgets/art.h"
#include "game/economy/widgets/takes_turns.h"
#include "game/economy/widgets/widgets.h"

namespace game {
namespace {

using enum PushEventType;

// A row's position is the flag that callers pass to ShowVipPanel, so new entries belong at the
// end; moving one would credit its events to another.
struct EntryEvents {
  PushEventType show, click;
};

/// By the entry that opened the offer.
constexpr EntryEvents kEntries[] = {
    {Show_201_VIP, Click_201_VIP}, {Show_202_VIP, Click_202_VIP},
    {Show_203_VIP, Click_203_VIP}, {Show_201_2_VIP, Click_201_2_VIP},
    {Show_VIP_BTN, Click_VIP_BTN}, {Show_207_2VIP, Click_207_2VIP},
};

// Valid flags are 0 to 5. The panel starts with -1, so a tap before any showing was recorded
// reports nothing.
bool KnownEntry(int flag) { return flag >= 0 && flag < std::ssize(kEntries); }

// Sends two events: the entry's own, with the button if one was named, and a summary that carries
// the entry's name. Flag 3 without a button gives Show_201_2_VIP with no parameters, then Show_VIP
// with that name as "p".
void ReportEntry(PushEventType event, PushEventType summary, const std::string& button) {
  Report(event, button.empty() ? EventParams() : EventParams{{"btn", button}});
  Report(summary, {{"p", PushEventButton::Name(event)}});
}

void ListBenefits(kit::Node dialog) {
  constexpr std::pair<std::string_view, std::string_view> kBenefits[] = {
      {art::kUnlimitedHearts, "Unlimited hearts"},
      {art::kSomeDiamonds, "vip_songs"},
      {art::kNoAds, "Remove Pop-up ADs"},
      {art::kSomeRevives, "vip_revives"},
      {"skin_royal", "vip_skin"}};
  const auto card = kit::Card(dialog).Stretch().AsColumn(6).Padding({28, 24}).FitHeight();
  for (const auto& [picture, words] : kBenefits) {
    const auto row = kit::Row(card).Stretch();
    kit::Icon(row, picture, 92);
    kit::Label(row, words, 40).Size(0, 92).Grow().AlignLeft();
  }
}

void BuildVipPanel(Object& root) {
  auto& panel = root.Add<VIPPanel>();
  root.Add<TakesTurns>();
  const kit::Dialog dialog(root, "Become a VIP", kOverDialog);
  dialog.Note("vip_hint");
  Prize(dialog, art::kVip, 270);
  ListBenefits(dialog);
  dialog.PrimaryButton("Get").OnClick(panel, [&panel] {
    // The tap is reported before the purchase is offered, so it counts whatever the player then
    // decides.
    panel.PushClickButtonCount();
    PresentOffer(offer::kVip);
  });
  panel.toggle = kit::Checkbox(dialog, "vip_not_today").OnChange(panel, [&panel](bool) {
    panel.NoPopToday();
  });

  const auto links = kit::Row(dialog, 0).Stretch();
  // The std::pair spelled out in the first entry fixes the element type, and the bare braces after
  // it convert to that.
  for (const auto& [words, open] : {std::pair{"vip_about", &VIPPanel::SubscMessage},
                                    {"vip_terms", &VIPPanel::Terms},
                                    {"vip_privacy", &VIPPanel::Privac}}) {
    kit::TextButton(links, words)
        .Size(280, 88)
        .Padding(8)
        .OnClick(panel, open)
        .Label()
        .FontSize(32);
  }
  dialog.CloseButton().OnClick(panel, &VIPPanel::CloseVIPPanel);
  root.SetActive(false);
}

void BuildVipGrantedPanel(Object& root) {
  auto& panel = root.Add<VIPSuccessPanel>();
  const kit::Dialog dialog(root, "vip_granted", kOverDialog);
  Prize(dialog, art::kVip, 320);
  ListBenefits(dialog);
  dialog.PrimaryButton("OK").WithBackKey().OnClick(panel, &VIPSuccessPanel::ClosePanel);
  Confetti(root);
  root.SetActive(false);
}

const RegisteredTemplate kOffer("pfb_VIPPanelRoot", BuildVipPanel);
const RegisteredTemplate kGranted("pfb_VIPGETPanel", BuildVipGrantedPanel);

}  // namespace

void VIPPanel::NoPopToday() {
  // Ticking the box turns automatic offers off and unticking it turns them on again; only the
  // ticking is reported.
  Profile().SetShouldShowVIPPanel(!toggle->IsOn());
  if (toggle->IsOn()) Report(Click_201_NoVIP);
}

void VIPPanel::PushShowEvent(int entry, const std::string& button) {
  // Stored even when the entry is unknown, so that a tap is never credited to the entry of an
  // earlier showing.
  flag = entry;
  btnName = button;
  if (KnownEntry(flag)) ReportEntry(kEntries[flag].show, Show_VIP, btnName);
}

void VIPPanel::PushClickButtonCount() {
  if (KnownEntry(flag)) ReportEntry(kEntries[flag].click, Click_VIP, btnName);
}

void VIPPanel::SubscMessage() { Game().OpenPage(&platform::Addresses::subscriptionInfo); }
void VIPPanel::Terms() { Game().OpenPage(&platform::Addresses::termsOfService); }
void VIPPanel::Privac() { Game().OpenPage(&platform::Addresses::privacyPolicy); }

void VIPSuccessPanel::ClosePanel() { Game().CloseVipGetPanel(); }

// 2 is a position in kEntries, so this showing is reported as Show_203_VIP; the 3 below gives
// Show_201_2_VIP.
void VIPHelper::ShowVIPPanel2() { Game().ShowVipPanel(false, 2, ""); }
void VIPHelper::ShowVIPPanel201_2() { Game().ShowVipPanel(false, 3, ""); }

}  // namespace game
