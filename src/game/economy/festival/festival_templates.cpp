/*
 * Builds the festival's dialogs and gift icons as object trees and registers each builder under a
 * template name. Every dialog here starts from WinterDialog, which leaves its root hidden, and
 * helpers then add the countdown, rows, cards or chest. The builders store handles to the parts in
 * the component that works with them later, so many labels start out empty. The task and gift
 * panels put their dialog on a child object, while the two tips are themselves the dialog.
 */
#include "game/economy/festival/buy_gift_panel.h"
#include "game/economy/festival/chir_fes_rank_tps_panel.h"
#include "game/economy/festival/countdown.h"
#include "game/economy/festival/daily_task_panel.h"
#include "game/economy/widgets/art.h"
#include "game/economy/widgets/takes_turns.h"
#include "game/economy/widgets/widgets.h"

namespace game {
namespace {

constexpr Color kFrost = Color::Hex(0xbfe6ff);
constexpr Paint kWinterSky = Paint::Vertical(Color::Hex(0x1d5a94), Color::Hex(0x182563));
constexpr BoxStyle kFrostCard{
    .fill = kWhite.WithAlpha(0.09f), .radius = kit::kCardRadius, .line = kFrost.WithAlpha(0.22f)};

// DailyTaskPanel fills no more rows than exist, so this caps how many tasks can be seen.
constexpr int kTaskRows = 3;
constexpr int kGiftRows = 6;

void AddSnowfall(kit::Node screen) {
  auto& snow = kit::Child(screen, "Snowfall").At(0, 1000).Add<ParticleSystem>();
  snow.sprite = Sprite::Load("mote_flake");
  snow.playOnEnable = snow.loop = snow.prewarm = true;
  // The flakes alive at once come to about rate times lifetime, here 4 * 12 = 48.
  snow.rate = 4;
  snow.area = {1080, 0};
  snow.direction = {260, 280};
  snow.speed = {120, 220};
  snow.lifetime = 12;
  snow.size = {16, 44};
  snow.spin = {-50, 50};
  snow.startColor = kWhite.WithAlpha(0.4f);
}

/// A dialog in the festival's look: a winter sky, snow on its roof and snow falling behind it.
kit::Dialog WinterDialog(Object& root, const kit::Words& title) {
  const kit::Dialog dialog(root, title);
  root.Add<TakesTurns>();
  AddSnowfall(dialog.Shade());
  Box& panel = *dialog.GetObject().Get<Box>();
  panel.style.fill = kWinterSky;
  panel.style.line = kFrost.WithAlpha(0.35f);
  kit::Picture(dialog, "festival_snow_cap").CentreAt(kit::kTop, 0, -4);
  // For the task and gift panels this root is the "Panel" child, so the component on its parent
  // stays active and can switch it on.
  root.SetActive(false);
  return dialog;
}

void AddCountdown(kit::Node dialog) {
  const auto label = kit::Label(dialog, {}, kit::kSmall, kFrost).Named("Countdown").Size(700, 48);
  // Comes before UILeftTime, which looks it up on the same object when created and only logs an
  // error if it is not there.
  label.Add<UITextCountDown>();
  label.Add<UILeftTime>();
}

Handle<UITaskItem> AddTaskRow(kit::Node dialog, int index) {
  const auto card =
      kit::Panel(dialog, kFrostCard).Named(fmt::format("Task{}", index)).Height(184).Stretch();
  auto& row = card.Add<UITaskItem>();
  kit::Icon(card, art::kSnowIcon, 76).CentreAt(kit::kLeft, 84, 26);
  row.mRewardNum = kit::Label(card, {}, 40, kFrost).Size(130, 50).CentreAt(kit::kLeft, 84, -44);
  const auto words = kit::Column(card, 4).Width(410).At(kit::kLeft, 164).Align(kit::kLeft);
  row.mDescription = kit::Label(words, {}, 38).Width(410).AlignLeft();
  row.mProgress = kit::Label(words, {}, kit::kSmall, kit::kGold).Width(410).AlignLeft();

  // The four buttons take the same spot, which works because UITaskItem::InitData shows at most
  // one of them.
  const auto atEnd = [](kit::ButtonWidget button, const char* name) {
    return button.Named(name).Size(220, 104).At(kit::kRight, -24);
  };
  row.mBtnReward = atEnd(kit::PrimaryButton(card, "Claim"), "Claim");
  row.mBtnShare = atEnd(kit::QuietButton(card).WithIcon(kit::icon::kShare), "Share");
  row.mBtnVideo = atEnd(kit::AdButton(card), "Video");
  row.mBtnDisable = atEnd(kit::QuietButton(card, "Claim"), "Waiting");
  // Shows a claim that is not ready yet; a three-crowns task has no action to start from its row.
  row.mBtnDisable->SetInteractable(false);
  // Centred where the buttons are: 24 from the edge plus half of their width of 220 makes 134.
  row.mHasRewarded = DoneMark(card).CentreAt(kit::kRight, -134);
  return row;
}

void AddChest(DailyTaskPanel& panel, kit::Node dialog) {
  const auto stand = kit::Child(dialog, "Chest").Size(340);
  // A faint full ring serves as the track; only the gold one added after it is kept, as InitData
  // changes its fill.
  kit::ProgressRing(stand, 340, kWhite.WithAlpha(0.14f))->fillAmount = 1;
  panel.mImageProgress = kit::ProgressRing(stand, 340, kit::kGold);
  // Both chests stand in the same place, and InitData shows one or the other.
  panel.mBoxClosed = kit::Icon(stand, "festival_chest_closed", 210).At(0, 26);
  panel.mBoxOpened = kit::Icon(stand, "festival_chest_open", 210).At(0, 26);
  panel.mProgress = kit::Label(stand, {}, 40, kit::kGold).At(0, -96);
  panel.mTextProgress = kit::Label(dialog, "chest_hint", kit::kSmall, kFrost);
  // A tap only asks for the ad; DailyTaskPanel::OnRewardAll opens the chest when its event comes.
  panel.mProgressBtn =
      kit::AdButton(dialog, "chest_open").OnClick(panel, &DailyTaskPanel::ShowRewareVideo);
}

void BuildDailyTaskPanel(Object& root) {
  auto& panel = root.Add<DailyTaskPanel>();
  panel.mShowPanel = root.AddChild("Panel");
  const auto dialog = WinterDialog(*panel.mShowPanel, "Daily tasks");
  AddCountdown(dialog);
  // The position in mTaskItems decides the task: row 0 shows the table's first entry.
  for (int row = 0; row < kTaskRows; ++row) panel.mTaskItems.push_back(AddTaskRow(dialog, row));
  AddChest(panel, dialog);
  dialog.CloseButton().OnClick(panel, &DailyTaskPanel::OnCloseClick);
}

Handle<UIGiftItem> AddGiftCard(kit::Node grid, int index) {
  const auto card = kit::Panel(grid, kFrostCard).Named(fmt::format("Gift{}", index));
  auto& gift = card.Add<UIGiftItem>();
  gift.ImageGift = kit::Child(card, "ImageGift").CentreAt(kit::kTop, 0, -138);
  gift.ImageLimit =
      kit::Badge(card, "Limited", kit::kRose, kit::kOnPrimary, 28).CentreAt(kit::kTop, 0, -4);

  // The locked, priced and free buttons share one place at the foot of the card, so they are not
  // meant to be seen together.
  const auto atFoot = [](kit::ButtonWidget button, const char* name) {
    return button.Named(name).Size(232, 92).At(kit::kBottom, 0, 18);
  };
  const auto locked = atFoot(kit::QuietButton(card).WithPrice(art::kSnowIcon), "BtnDisable");
  const auto get = atFoot(kit::PrimaryButton(card).WithPrice(art::kSnowIcon), "BtnGet");
  locked->SetInteractable(false);
  gift.BtnDisable = locked;
  gift.TextSnow = locked.Price();
  gift.BtnGet = get.OnClick(gift, &UIGiftItem::OnClickGet);
  gift.TextSnow2 = get.Price();
  gift.BtnFree = atFoot(kit::PrimaryButton(card, "free_button"), "BtnFree");
  gift.HasGeted = DoneMark(card).At(kit::kBottom, 0, 20);
  return gift;
}

void BuildGiftShop(Object& root) {
  auto& panel = root.Add<BuyGiftPanel>();
  panel.mShowPanel = root.AddChild("Panel");
  const auto dialog = WinterDialog(*panel.mShowPanel, "Gift shop");
  AddCountdown(dialog);
  panel.snowNum = kit::Amount(dialog, art::kSnowIcon, {}, 72).Height(110).Label();
  const auto grid = kit::Grid(dialog, 3, {266, 390}, {20, 32});
  for (int gift = 0; gift < kGiftRows; ++gift) {
    panel.mGiftItemList.push_back(AddGiftCard(grid, gift));
  }
  dialog.QuietButton("Show ranking")
      .WithIcon(kit::icon::kRank)
      .OnClick(panel, &BuyGiftPanel::OnClickPress);
  dialog.CloseButton().OnClick(panel, &BuyGiftPanel::OnClickClose);
}

/// A skin has a name where other gifts have an amount.
Object::Builder GiftIcon(std::string_view picture, std::string_view skinName = {}) {
  // The lambda copies the views, not the characters, so both strings must outlive the builder, as
  // literals do.
  return [=](Object& root) {
    auto& icon = root.Add<UIIconItem>();
    icon.mImage = kit::Icon(kit::Place(root), picture, 170).At(0, 16);
    const auto caption = kit::Label(root, skinName, 38).Size(240, 72).At(0, -100);
    // A skin's caption is not handed out as mText, so it keeps the name given here.
    if (skinName.empty()) icon.mText = caption;
  };
}

void BuildRankingTip(Object& root) {
  auto& panel = root.Add<ChirFesRankTpsPanel>();
  const auto dialog = WinterDialog(root, "Snowflake ranking");
  Prize(dialog, kit::icon::kCup, 280);
  dialog.Body("snow_ranking_hint");
  dialog.PrimaryButton("Show ranking").OnClick(panel, &ChirFesRankTpsPanel::OnClick);
  HideOnClick(dialog.CloseButton(), root);
}

void BuildDescription(Object& root) {
  const auto dialog = WinterDialog(root, "Winter festival");
  AddCountdown(dialog);
  Prize(dialog, art::kSnow, 340, kit::kIce);
  dialog.Body("festival_description");
  HideOnClick(dialog.PrimaryButton("OK").WithBackKey(), root);
}

// The names are what templates are looked up by, so a change here must be matched wherever one is
// asked for.
const RegisteredTemplate kTemplates[] = {
    {"pfb_DailyTaskPanel", BuildDailyTaskPanel},
    {"pfb_BuyGiftPanel", BuildGiftShop},
    {"pfb_ChirFesRankTpsPanel", BuildRankingTip},
    {"pfb_FestTipPanel", BuildDescription},
    {"GiftIcons/Snow", GiftIcon(art::kSnow)},
    {"GiftIcons/Revive", GiftIcon(art::kSomeRevives)},
    {"GiftIcons/Diamond", GiftIcon(art::kSomeDiamonds)},
    {"GiftIcons/Chest", GiftIcon(art::kManyDiamonds)},
    {"GiftIcons/Skin12", GiftIcon("skin_snowman", "Snowman")},
    {"GiftIcons/Skin13", GiftIcon("skin_crystal", "Ice Crystal")},
};

}  // namespace

}  // namespace game
