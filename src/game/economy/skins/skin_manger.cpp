/*
 * Builds a row of the skin store and runs it: the live preview, the ways to get the skin, and the
 * button that equips it. The builders lay out every part a row may need, and Init then fills in
 * one skin and shows how it can be had; ShowOwned switches the row over once the skin is owned.
 * Parts are found again by their path of names, so the names given by the builders and the paths
 * used by the methods must change together. The row's own object bears the skin's name, which
 * serves as the key for ownership and selection.
 */
#include "game/economy/skins/skin_manger.h"

#include "game/ads/ads_event.h"
#include "game/economy/context.h"
#include "game/economy/festival/buy_gift_panel.h"
#include "game/economy/skins/store_panel.h"
#include "game/economy/widgets/art.h"
#include "game/economy/widgets/widgets.h"

namespace game {
namespace {

using BuyType = SkinConfig::SkinBuyType;

constexpr Vec2 kButtonSize{260, 104};
constexpr Color kEquippedInk = Color::Bytes(236, 231, 238);
constexpr Color kEquipInk = Color::Bytes(19, 16, 78);
/// How far the list scrolls before its first row is out of sight.
constexpr float kFirstRowGone = 920;

// A festival skin is listed in snowflakes, so its listed value is no diamond price: skins 12 and
// 13 always come to 500 here, and any other skin keeps what is listed.
int DiamondPrice(int skinID, int listed) {
  const bool festival = std::ranges::count(SkinConfig::kFestivalSkins, skinID) > 0;
  return festival ? SkinConfig::kFestivalSkinPrice : listed;
}

// Puts each button of a row at the same size and in the same spot, so only one of them may be
// shown at a time. ShowOwned and ShowOffer see to that.
template <class Widget>
Widget AtRowEnd(const Widget& widget) {
  return widget.Size(kButtonSize.x, kButtonSize.y).At(kit::kRight, -28);
}

void AddPreviewWindow(kit::Node card, SkinManger& row) {
  const auto window =
      kit::Panel(card, {.fill = Paint::Vertical(kit::kInk, kit::kNight), .radius = 32})
          .Named("bg")
          .Size(250, 214)
          .At(kit::kLeft, 16);
  kit::Glow(kit::Group(window, "StageImage"), kit::kViolet, 214).Named("Image");
  // Empty until Init places the skin's preview in it. Update later switches this group on and off.
  row.mask = kit::Group(window, "Mask Layer").Masked();
}

void AddEquipButton(kit::Node card, SkinManger& row) {
  const auto pill =
      AtRowEnd(kit::Picture(kit::Group(card, "Having"), "icon_btn_bg")).Named("Equipped");
  kit::Label(pill, "Equip", 40).Named("Text").Fill({26, 8}).OneLine();
  // Equipping hangs on the toggle's change, so ShowEquipped turns the toggle off on the row that
  // is already worn.
  kit::Toggleable(pill).OnChange(row, &SkinManger::ChanggePlayer);
}

// The currency names both the button and the group inside it, which gives paths such as
// "NoHaving/Diamond/Diamond/Image/Num" for the price text.
kit::ButtonWidget PriceButton(kit::Node prices, const char* currency, std::string_view icon) {
  const auto button = AtRowEnd(kit::QuietButton(prices)).Named(currency);
  const auto price = kit::Amount(kit::Group(button, currency), icon, {}, 38).Named("Image");
  price.At(0, 0).Label().Named("Num");
  return button;
}

void AddPrices(kit::Node card, SkinManger& row) {
  const auto prices = kit::Group(card, "NoHaving");
  // The skin is looked up at the click, because newID is not known until Init has run. The listed
  // value is passed, and BuySkinByDiamond works out the real price.
  PriceButton(prices, "Diamond", art::kDiamondIcon).OnClick(row, [&row] {
    row.BuySkinByDiamond(Game().GetSkin(row.newID)->value);
  });
  PriceButton(prices, "Snow", art::kSnowIcon).OnClick(row, &SkinManger::ShowGift);
}

void BuildSkinRow(Object& root) {
  auto& row = root.Add<SkinManger>();
  root.Add<Box>(kit::kCardStyle);
  const auto card = kit::Place(root).Size(kit::kContentWidth, StorePanel::kRowPitch - kit::kGap);
  kit::Label(card, {}, 48).Named("Name").Size(400, 124).At(kit::kLeft, 298).AlignLeft();
  kit::Label(card).Named("ID").Hidden();
  AddPreviewWindow(card, row);
  kit::Badge(card, "Limited", kit::kIce, kit::kOnMint, 28)
      .Named("SkinLimited")
      .At(kit::kTopLeft, 298, -24);
  kit::Badge(card, "New", kit::kRose, kit::kOnPrimary, 28)
      .Named("NewSkin")
      .At(kit::kTopLeft, 298, -24);
  AtRowEnd(kit::AdButton(card, "free_button")).Named("Free").OnClick(row, &SkinManger::WatchAd);
  AddEquipButton(card, row);
  AddPrices(card, row);
}

// Adds the VIP button and a special card to an ordinary row. Other rows have no part named
// "Money", and SetShown passes over it there.
void BuildVipSkinRow(Object& root) {
  BuildSkinRow(root);
  root.Get<Box>()->style = kSpecialCardStyle;
  AtRowEnd(kit::PrimaryButton(root, "VIP").WithIcon(kit::icon::kCrownGlyph))
      .Named("Money")
      .OnClick(*root.Get<SkinManger>(), &SkinManger::OfferVip);
}

const RegisteredTemplate kRow("pfb_SkinButton", BuildSkinRow);
const RegisteredTemplate kVipRow("pfb_SkinButtonVIP", BuildVipSkinRow);

}  // namespace

// Sets the row up as not owned, whatever the profile says, so ShowOwned must be called afterwards
// for a skin that the player has.
void SkinManger::Init(const SkinConfig::Data& skin) {
  id = skin.num;
  newID = skin.newid;
  // The name is more than a label: it is later compared with the selected skin and used to look up
  // ownership, so the object must not be renamed.
  Owner().SetName(skin.name);
  kit::Words(skin.name).ShowIn(TextAt("Name"));
  TextAt("ID").SetText(std::to_string(newID));
  TextAt("NoHaving/Diamond/Diamond/Image/Num")
      .SetText(std::to_string(DiamondPrice(newID, skin.value)));
  Game().SkinUI(id).Instantiate(mask.Get());
  SetShown("bg/StageImage/Image", id == 0);
  SetShown("NewSkin", skin.isnewskin);

  const bool festivalSkin = skin.buyType == BuyType::Fest_Snow;
  SetShown("SkinLimited", festivalSkin);
  ShowSnowProgress(Profile().SnowFlower(), skin.value);
  // Once the festival is closed its skins are offered for diamonds, at the price already written
  // above. During the festival they show the snowflake progress instead.
  ShowOffer(festivalSkin && !Game().ISFest_Open() ? BuyType::Diamond : skin.buyType);
}

void SkinManger::ShowOwned() {
  // The "New" badge goes as well, so an owned skin no longer counts as news.
  for (const char* part : {"NoHaving", "Free", "Money", "NewSkin"}) SetShown(part, false);
  SetShown("Having", true);
  ShowEquipped(Game().GetSeleSkin() == Owner().Name());
}

void SkinManger::ShowEquipped(bool equipped) {
  const Object& pill = *Owner().Find("Having/Equipped");
  pill.Get<Image>()->SetSprite(equipped ? "Rectangle 8" : "icon_btn_bg");
  // Off while equipped, so the worn skin cannot be selected again by a click.
  pill.Get<Toggle>()->SetEnabled(!equipped);
  Text& label = TextAt("Having/Equipped/Text");
  kit::Words(equipped ? "Equipped" : "Equip").ShowIn(label);
  label.color = equipped ? kEquippedInk : kEquipInk;
}

// Shows just the button for `way`. The group NoHaving stays on even for an ad or VIP skin, whose
// buttons lie outside it, as both of its own buttons are then hidden.
void SkinManger::ShowOffer(BuyType way) {
  SetShown("Having", false);
  SetShown("NoHaving", true);
  SetShown("NoHaving/Diamond", way == BuyType::Diamond);
  SetShown("NoHaving/Snow", way == BuyType::Fest_Snow);
  SetShown("Free", way == BuyType::Free);
  SetShown("Money", way == BuyType::Money);
}

void SkinManger::ShowSnowProgress(int snow, int needed) {
  // Reads as owned over needed: 30 snowflakes towards 80 show as "30/80".
  TextAt("NoHaving/Snow/Snow/Image/Num").SetText(fmt::format("{}/{}", snow, needed));
}

// The toggle's new value is ignored: a change in either direction equips the skin.
void SkinManger::ChanggePlayer(bool) { Game().SelectSkinAndChangeUI(newID); }

void SkinManger::BuySkinByDiamond(int price) {
  // A profile value of 1 means owned, so a repeated click neither charges nor unlocks again.
  if (Profile().GetSkin(Owner().Name()) == 1) return;
  // For a festival skin the caller's figure is in snowflakes and is replaced by the diamond price
  // before anything is checked or charged.
  price = DiamondPrice(newID, price);
  // Too few diamonds lead to the shop's diamond page with nothing charged or unlocked, and the
  // purchase is not resumed from here.
  if (!Game().CheckBuyWithDiamond(price)) return Game().ShowBuyDiamondPanel();
  Game().DiamondUP(-price);
  Game().UnlockSkinSuccess(std::to_string(newID));
  Report(PushEventType::Unlock, {{"skin", std::to_string(newID)}});
}

// The snowflake button spends nothing itself; it reports the click and opens the gift panel.
void SkinManger::ShowGift() {
  const std::string skin = std::to_string(newID);
  Report(PushEventButton::Name(FestivalEvent::xmas_btn_shop_skin_) + skin, {{"SkinID", skin}});
  Panels().mBuyGiftPanel->Show();
}

void SkinManger::WatchAd() {
  // One target is shared by all rows, so it has to be set at each click, before the ad is asked
  // for; it then stands for the row clicked last.
  StorePanel::skinAdTarget = Owner().Find("Free");
  AdsEvent::ShowReward_SkinPanel_FreeSkin(Owner().Name(), PushEventButton::AdButton::AD202_505_,
                                          std::to_string(newID));
}

void SkinManger::OfferVip() { Game().ShowVipPanel(false, 4, "sk_" + Owner().Name()); }

void SkinManger::Update() {
  // Reads how far the list, the row's parent, has been scrolled. Row 0 loses its preview beyond
  // 920, and each later row one kRowPitch further on, so row 2 does so beyond 920 plus two
  // pitches.
  const float scrolled = RectTransform::Of(*Owner().Parent()).AnchoredPosition().y;
  const float gone = kFirstRowGone + id * StorePanel::kRowPitch;
  // Only the preview is switched off and not the row, so Update keeps running and can bring it
  // back. It is also hidden for as long as IsShowStorePanel() holds.
  mask->SetActive(scrolled <= gone && !Game().IsShowStorePanel());
}

void SkinManger::SetShown(std::string_view path, bool shown) const {
  // A missing part is passed over, since not every row has all of them.
  if (Object* part = Owner().Find(path)) part->SetActive(shown);
}

// Unlike SetShown, this needs the part to exist and to carry a Text, as both results are
// dereferenced directly.
Text& SkinManger::TextAt(std::string_view path) const { return *Owner().Find(path)->Get<Text>(); }

}  // namespace game
