/*
 * Builds the item bar and hands its parts to PlayerItemPanel, which drives them from then on. The
 * five slots are made alike; hearts, diamonds and revives then get a plus mark and a way to their
 * buy panel, and hearts and revives an infinity icon and a countdown. The bar starts hidden.
 */
#include "game/core/shortcuts.h"
#include "game/home/player_item_panel.h"

namespace game {
namespace {

/// The middle of a slot's number, clear of its icon.
constexpr float kNumberX = 16;

struct Slot {
  kit::Place root;
  kit::Widget<Image> icon;
  kit::LabelWidget number;
};

/// The pill reaches beyond its cell of the grid, so that a countdown fits under the number.
Slot AddSlot(kit::Node list, std::string name, std::string_view icon) {
  auto slot = kit::Child(list, std::move(name));
  kit::Panel(slot, kit::kWellStyle).Named("Pill").Fill({-14, -12, -14, -12});
  auto picture = kit::Icon(slot, icon, 52).CentreAt(kit::kLeft, 26, 0);
  auto number = kit::Label(slot, kit::Literal("0"), 36).OneLine().Size(92, 46).At(kNumberX, 0);
  return {slot, picture, number};
}

/// Makes the slot the way to a buy panel, and gives its plus mark.
Handle<Object> AddPlus(PlayerItemPanel& bar, const Slot& slot, void (MenuPages::*open)()) {
  // The whole slot takes the click, not just the plus mark. Game() is looked up at the click, not
  // when the bar is built.
  kit::Pressable(slot.root).OnClick(bar, [open] { (Game().*open)(); });
  // UpdateItemLayout later moves the mark sideways to suit the slot size.
  auto mark = kit::Child(slot.root, "Plus").At(0, 0);
  auto disc = kit::Panel(mark, {.fill = kit::kMint, .radius = kit::kRound}).Size(40).At(5, 0);
  kit::Icon(disc, kit::icon::kPlus, 24, kit::kOnMint);
  return mark;
}

Handle<Object> AddInfinity(const Slot& slot, float y) {
  return kit::Icon(slot.root, kit::icon::kInfinity, 52, kit::kText).At(kNumberX, y).Hidden();
}

kit::LabelWidget AddCountdown(const Slot& slot) {
  auto text = kit::Label(slot.root, {}, 28, kit::kMuted).Named("Countdown").OneLine();
  // The middle lies at 12 - 35 = -23, so a box 32 high reaches down to -39. The pill ends at -30 -
  // 12 = -42 and still holds it.
  return text.Size(110, 32).At(kNumberX, PlayerItemPanel::kRaisedNumberY - 35).Hidden();
}

void BuildPlayerItemPanel(Object& root) {
  auto& bar = root.Add<PlayerItemPanel>();
  kit::Screen(root, kit::order::kBar).Hidden();
  auto strip = kit::Child(root, "Root").TopStrip(60, 44);
  // These columns and cells last until the first UpdateItemLayout, which sets both from the number
  // of visible slots.
  auto list = kit::Grid(strip, 4, {200, 60}).Named("List").Fill();
  bar.gridLayoutGroup = list;

  const Slot crown = AddSlot(list, "Crown", kit::icon::kCrown);
  const Slot cup = AddSlot(list, "Cup", kit::icon::kCup);
  const Slot heart = AddSlot(list, "Energy", kit::icon::kHeart);
  const Slot diamond = AddSlot(list, "Diamond", kit::icon::kDiamond);
  const Slot revive = AddSlot(list, "Resurrection", kit::icon::kRevive);
  // The order must match PlayerItemPanel::Slot, whose values index this array.
  bar.itemList = {crown.root, cup.root, heart.root, diamond.root, revive.root};
  bar.addIconArray = {AddPlus(bar, heart, &MenuPages::ShowBuyEnergyPanel),
                      AddPlus(bar, diamond, &MenuPages::ShowBuyDiamondPanel),
                      AddPlus(bar, revive, &MenuPages::ShowBuyRevivePanel)};

  bar.crownText = crown.number;
  bar.cupText = cup.number;
  bar.diamondText = diamond.number;
  bar.diamondImageTransf = diamond.icon;

  bar.energyText = heart.number;
  bar.energyTransf = heart.icon;
  bar.energyUnlimitedIcon = AddInfinity(heart, 0);
  bar.timeCount4EnergyText = AddCountdown(heart);
  // The text's own object serves as the countdown to show and hide.
  bar.timeCount4EnergyCanvas = bar.timeCount4EnergyText->Owner();

  bar.resurrectionText = revive.number;
  bar.reviveTransf = revive.icon;
  // Built at the raised height, as this icon never shows without its countdown. The heart's icon
  // can, so it starts at 0 and is moved when needed.
  bar.reviveUnlimitedIcon = AddInfinity(revive, PlayerItemPanel::kRaisedNumberY);
  bar.timeCount4ReviveText = AddCountdown(revive);
  bar.timeCount4ReviveCanvas = bar.timeCount4ReviveText->Owner();
  bar.CreateTimers();
}

const RegisteredTemplate kItemBar("pfb_NewPlayerItemPanel", BuildPlayerItemPanel);

}  // namespace
}  // namespace game
