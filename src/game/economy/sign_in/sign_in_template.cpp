/*
 * Builds the daily reward panel from a fixed table of seven days. Each day becomes a tile with a
 * SignInReward on it, and the boxes and buttons are handed to the SignInManager on the root, which
 * decides what is shown and when. The order of the table is the order of claiming.
 */
#include "game/economy/sign_in/sign_in_manager.h"
#include "game/economy/sign_in/sign_in_reward.h"
#include "game/economy/widgets/ad_source.h"
#include "game/economy/widgets/art.h"
#include "game/economy/widgets/takes_turns.h"
#include "game/economy/widgets/widgets.h"
#include "game/localization/localization_text_v2.h"

namespace game {
namespace {

using enum SignInReward::RewardType;

struct Day {
  SignInReward::Reward reward;
  std::string_view icon;
};

// The place in the table is the sign-in count that opens the box. The skin has to stay last,
// because the Equip button takes its picture from the last entry.
constexpr Day kWeek[SignInManager::kDays] = {
    {{Diamond, 100}, art::kDiamondIcon},
    {{Heart, 10}, art::kHeartIcon},
    {{Diamond, 150}, art::kDiamondIcon},
    {{Revive, 5}, art::kReviveIcon},
    {{HeartUnlimited, 2}, art::kUnlimitedHearts},
    {{Diamond, 300}, art::kDiamondIcon},
    {{Skin, 7}, "skin_blossom"},
};

// Dividing the index by this picks the row: 0 to 3 go to the first, 4 to 6 to the second.
constexpr int kBoxesInFirstRow = 4;
constexpr float kBoxGap = 20;

kit::Words AmountOf(SignInReward::Reward reward) {
  if (reward.type == Skin) return "New skin";
  // A fixed text that does not follow the value, so it has to be changed together with the 2 in
  // kWeek.
  if (reward.type == HeartUnlimited) return "2 hours";
  return kit::Literal(fmt::format("x{}", reward.value));
}

Handle<SignInReward> AddBox(kit::Node row, int index) {
  const Day& day = kWeek[index];
  const auto tile = kit::Tile(row, kit::Literal(" "), day.icon, AmountOf(day.reward))
                        .Named(fmt::format("Day{}", index + 1));
  // The caption starts blank and is filled by this binding. Days are counted from one for the
  // player, so index 0 reads as day 1.
  LocalizationTextV2::Bind(*tile->caption, "Day {0}", [index](const std::string& text) {
    return FormatText(text, index + 1);
  });
  // Makes the second row as wide as the first. Two single boxes, one of two widths plus a gap, and
  // the two gaps between them come to four widths and three gaps, just like four single boxes.
  if (day.reward.type == Skin) tile.Width(2 * tile.GetRect().Width() + kBoxGap);

  auto& box = tile.Add<SignInReward>();
  box.tile = tile;
  box.RewardList = {day.reward};
  box.itemIcon = Sprite::Load(day.icon);
  return box;
}

void BuildSignInPanel(Object& root) {
  auto& panel = root.Add<SignInManager>();
  root.Add<TakesTurns>();
  const kit::Dialog dialog(root, "Daily reward");
  dialog.Note("sign_in_hint");
  const auto boxes = kit::Column(dialog).Named("Boxes").Padding({0, 20});
  const std::array rows = {kit::Row(boxes, kBoxGap), kit::Row(boxes, kBoxGap)};
  for (int day = 0; day < SignInManager::kDays; ++day) {
    // Boxes must be added in day order, because the manager indexes rewardList by the sign-in
    // count.
    panel.rewardList.push_back(AddBox(rows[day / kBoxesInFirstRow], day));
  }

  // The price slot shows here what the player would get, not what it costs. The diamond is only a
  // first picture: RefreshUI puts in the icon and doubled amount of the current box.
  const auto doubled = dialog.AdButton("Claim").WithPrice(art::kDiamondIcon).Named("Double");
  panel.itemNum = doubled.Price();
  panel.itemImage = doubled.GetObject().Find("Currency")->Get<Image>();
  // The button only asks for the ad. The claim itself is made by the manager when
  // OnGetSignDoubleReward is raised.
  panel.doubleBtn = AsksForAd(doubled, PushEventButton::AdButton::AD_SIGN_DOUBLE,
                              &AdsEvent::ShowReward_Sign_Double);
  panel.plainBtn = dialog.TextButton("Claim").OnClick(panel, &SignInManager::TryClaim);
  // Runs the same claim as the plain button. RefreshUI shows one or the other, depending on
  // whether the open box holds a skin.
  panel.reciveBtn =
      dialog.PrimaryButton("Claim").Named("ClaimSkin").OnClick(panel, &SignInManager::TryClaim);
  panel.equipBtn = dialog.PrimaryButton("Equip")
                       .WithPrice(kWeek[SignInManager::kDays - 1].icon)
                       .OnClick(panel, &SignInManager::Equip);
  dialog.CloseButton().OnClick(panel, &SignInManager::Hide);
  // Starts hidden; SignInManager::Show activates the root after refreshing it.
  root.SetActive(false);
}

const RegisteredTemplate kPanel("pfb_DailyRewardCanvas", BuildSignInPanel);

}  // namespace

}  // namespace game
