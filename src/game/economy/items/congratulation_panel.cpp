/*
 * Builds and runs the dialog that presents a won item, and registers a separate confetti effect.
 * Show looks up the item's picture, title and icon, switches on the matching parts and stores a
 * callback; close hides the dialog and then runs it. Pictures and hint lines are picked by index,
 * so the order in which the builder adds them matters.
 */
#include "game/economy/items/congratulation_panel.h"

#include "game/economy/widgets/art.h"
#include "game/economy/widgets/widgets.h"

namespace game {
namespace {

/// By `goodsid`.
constexpr std::string_view kGoods[] = {
    art::kHeart,           art::kManyHearts,  art::kSomeDiamonds,
    art::kManyDiamonds,    art::kSomeRevives, art::kUnlimitedRevives,
    art::kUnlimitedHearts, art::kNoAds,       art::kSnow};

struct Presentation {
  int goodsid;
  std::string_view title;
  std::string_view icon;
  /// Stands in for the amount.
  std::string_view fixedAmount = {};
};

std::optional<Presentation> PresentationOf(ItemGetData item) {
  switch (item.type) {
    // The amount picks the picture: 460 diamonds or more get index 3 in kGoods, 459 get index 2.
    case ItemType::Diamond: return {{item.value >= 460 ? 3 : 2, "DIAMOND", art::kDiamondIcon}};
    case ItemType::Energy: return {{item.value >= 90 ? 1 : 0, "ENERGY", art::kHeartIcon}};
    case ItemType::Revive: return {{4, "REVIVE", art::kReviveIcon}};
    case ItemType::InfRevive: return {{5, "REVIVE", art::kReviveIcon, "1h"}};
    case ItemType::InfHeart: return {{6, "ENERGY", art::kHeartIcon, "24h"}};
    case ItemType::RemoveAD: return {{7, {}, {}}};
    case ItemType::SnowFlower: return {{8, "SnowFlower", art::kSnowIcon}};
  }
  return std::nullopt;
}

void BuildCongratulationPanel(Object& root) {
  auto& panel = root.Add<CongratulationPanel>();
  const kit::Dialog dialog(root, {}, kOverDialog + 20);
  const auto stand = kit::Child(dialog, "GetIconBig").Size(440);
  // Added in the order of kGoods, so an entry's index in goods equals its goodsid.
  for (const auto picture : kGoods) panel.goods.push_back(Prize(stand, picture).Hidden());

  panel.congratulationText = kit::Title(dialog).Named("CongratulationText");
  const auto amount = kit::Amount(dialog, art::kDiamondIcon, {}, 88, kit::kGold).Named("HintType1");
  panel.icon = amount.Icon().Named("GetIconSmall");
  panel.GetNum = amount.Label().Named("GetNum");
  // Entry 0 is the icon with an amount, entry 1 a line of text; Show picks by these numbers.
  panel.hintTypeArray = {amount, kit::Title(dialog, "Remove Pop-up ADs").Named("HintType2")};

  dialog.PrimaryButton("OK").WithBackKey().OnClick(panel, &CongratulationPanel::close);
  Confetti(root);
  root.SetActive(false);
}

/// Hurried, since it is shown for only a second.
void BuildCelebration(Object& root) {
  const Object& confetti = Confetti(kit::Screen(root, kit::order::kFly));
  confetti.Get<ParticleSystem>()->simulationSpeed = 2.2f;
}

const RegisteredTemplate kPanel("pfb_CongratulationPanel", BuildCongratulationPanel);
const RegisteredTemplate kCelebration("UIflower", BuildCelebration);

}  // namespace

void CongratulationPanel::Show(ItemGetData item, bool, std::function<void()> closeAction) {
  // Replaces an action still waiting from an earlier Show, which then never runs.
  OnCloseAction = std::move(closeAction);
  data = item;
  // No entry has the index -1, so this hides both lines.
  ShowOnly(hintTypeArray, -1);
  if (const auto look = PresentationOf(item)) {
    goodsid = look->goodsid;
    const bool lineOfText = item.type == ItemType::RemoveAD;
    ShowOnly(hintTypeArray, lineOfText ? 1 : 0);
    SetShown(congratulationText, !lineOfText);
    if (!lineOfText) {
      congratulationText->SetText(look->title);
      icon->SetSprite(look->icon);
      GetNum->SetText(look->fixedAmount.empty() ? std::to_string(item.value) : look->fixedAmount);
    }
  }
  ShowOnly(goods, goodsid);
  Owner().SetActive(true);
}

void CongratulationPanel::close() {
  ShowOnly(goods, -1);
  Owner().SetActive(false);
  // The stored action is emptied before it is called, so it runs once and may itself call Show
  // with a new one.
  if (const auto action = std::exchange(OnCloseAction, {})) action();
}

}  // namespace game
