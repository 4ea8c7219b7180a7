/*
 * Builds the wheel's three screens in code and registers each under a template name: the wheel,
 * the confetti, and the prize panel. Each builder adds its component to the root first, then
 * creates the widgets and stores their handles in that component, which works with the handles
 * alone. The paint functions draw the wheel around the point (0, 0) from shared constants, so
 * disc, rim and won wedge stay aligned when a radius changes. Spins and ads are only asked for
 * here, through `Game()` and `AdsEvent`. Each root is left inactive when its builder ends.
 */
#include "game/economy/context.h"
#include "game/economy/wheel/get_gift_panel.h"
#include "game/economy/wheel/lottery_button.h"
#include "game/economy/wheel/lottery_panel.h"
#include "game/economy/wheel/lottery_ui.h"
#include "game/economy/widgets/ad_source.h"
#include "game/economy/widgets/art.h"
#include "game/economy/widgets/takes_turns.h"
#include "game/economy/widgets/widgets.h"

namespace game {
namespace {

using AdName = PushEventButton::AdButton;

constexpr float kRadius = 372;
constexpr float kRimWidth = 34;
constexpr float kSlotDegrees = 360.f / LotteryConfig::kSlots;

/// Leaves quickly and creeps to its end.
constexpr float Coast(float t) { return ease::OutCubic(t); }

// The dividers need their own pass after the wedges: drawn in the same loop, half of a line's
// width would be covered by the next wedge. Two shades alternate all the way round only while
// `kSlots` is even; with an odd number the last wedge would match the first.
void PaintWedges(Painter& painter, const Rect&, Color) {
  constexpr Color kShades[] = {Color::Hex(0x5a3fd6), Color::Hex(0x372c96)};
  for (int wedge = 0; wedge < LotteryConfig::kSlots; ++wedge) {
    painter.Arc({0, 0}, kRadius, kRadius, wedge * kSlotDegrees, kSlotDegrees, kShades[wedge % 2]);
  }
  for (int wedge = 0; wedge < LotteryConfig::kSlots; ++wedge) {
    painter.Line({0, 0}, Rotated({kRadius, 0}, wedge * kSlotDegrees), 4, Color::Hex(0x8d7bf0));
  }
}

void PaintRim(Painter& painter, const Rect&, Color) {
  constexpr int kBulbs = 24;
  // 372 + 34 - 4 = 402, so the ring ends 4 short of the drawing's edge at 406 and its inner side,
  // at 368, covers the outer edge of the wedges.
  const float outer = kRadius + kRimWidth - 4;
  painter.Arc({0, 0}, outer, kRimWidth, 0, 360,
              Paint::Vertical(Color::Hex(0xffd66b), Color::Hex(0xff8a5c)));
  for (int bulb = 0; bulb < kBulbs; ++bulb) {
    const Vec2 place = Rotated({outer - kRimWidth / 2, 0}, 360.f * bulb / kBulbs);
    // A shift of half a wave per bulb makes neighbours blink in opposition. The number of bulbs
    // has to be even for that to hold between the last and the first too. `lit` runs from 0 to 1,
    // so the glow's alpha stays between 0 and 0.6.
    const float lit = 0.5f + 0.5f * std::sin(Time::Now() * 4 + bulb * kPi);
    painter.Light(place, 30, kWhite.WithAlpha(0.6f * lit));
    painter.FillCircle(place, 8, Lerp(Color::Hex(0xc9703a), kWhite, lit));
  }
}

// Lights one slot's width, centred on angle 0, with an alpha that beats between 0.1 and 0.3. The
// blend goes back to normal before the edges, so that their gold is not added to the colours
// below, and later drawing is not affected.
void PaintWonWedge(Painter& painter, const Rect&, Color) {
  constexpr float kEdge = kSlotDegrees / 2;
  const float beat = 0.2f + 0.1f * std::sin(Time::Now() * 9);
  painter.SetBlend(Blend::Additive);
  painter.Arc({0, 0}, kRadius, kRadius, -kEdge, kSlotDegrees, Color::Hex(0xffb0d0, beat));
  painter.SetBlend(Blend::Normal);
  for (const float edge : {-kEdge, kEdge}) {
    painter.Line({0, 0}, Rotated({kRadius, 0}, edge), 10, kit::kGold);
  }
}

// The paint functions ignore the rectangle they are given, so the size must be large enough for
// what they draw: 2 * (372 + 34) = 812.
kit::Place Painted(kit::Node parent, std::string name, Drawing::Function paint) {
  const auto node = kit::Child(parent, std::move(name)).Size(2 * (kRadius + kRimWidth));
  node.Add<Drawing>(std::move(paint));
  return node;
}

// Later siblings lie in front, so the order of creation matters: wedges, won wedge, rim, hub,
// pointer. Only the slots are children of the wheel. The won wedge and the pointer hang on the
// centre, and stay in place when the wheel turns.
void AddWheel(LotteryPanel& panel, kit::Node dialog) {
  const auto stand = kit::Child(dialog, "Stand").Size(2 * (kRadius + kRimWidth), 880);
  const auto centre = kit::Child(stand, "Centre").At(0, -20);
  const auto wheel = Painted(centre, "Wheel", PaintWedges);
  panel.giftparents = wheel;
  // A slot is an empty node that carries just its angle; `giftparents` is the way to reach it.
  for (int slot = 0; slot < LotteryConfig::kSlots; ++slot) {
    kit::Child(wheel, fmt::format("Slot{}", slot)).GetObject().SetLocalAngle(kSlotAngles[slot]);
  }
  panel.Bingo = Painted(centre, "Bingo", PaintWonWedge).Hidden();
  Painted(centre, "Rim", PaintRim);

  const auto hub = kit::Panel(centre, {.fill = kit::kPrimaryPaint,
                                       .radius = kit::kRound,
                                       .line = kWhite,
                                       .lineWidth = 6,
                                       .glow = kit::kInk.WithAlpha(0.6f)})
                       .Size(132);
  panel.rectTransform = kit::Icon(hub, kit::icon::kStar, 70).Named("Marker");
  kit::Picture(centre, "wheel_pointer").At(0, kRadius + 14);

  const auto spinsLeft = kit::Counter(stand, kit::icon::kWheel).Named("SpinsLeft").Width(160);
  spinsLeft.At(kit::kTopRight, 0, -20).Add<Lotterycountui>().text = spinsLeft.Label();
  panel.spinsLeft = spinsLeft;

  // The badges read 1/3, 2/3 and 3/3 and all start hidden. Spin n has index n - 1 in `lotterys`.
  for (int spin = 1; spin <= LuckyWheel::kSpinsPerDay; ++spin) {
    const auto tag = kit::Literal(fmt::format("{}/{}", spin, LuckyWheel::kSpinsPerDay));
    panel.lotterys.push_back(kit::Badge(stand, tag).At(kit::kTopLeft, 0, -30).Hidden());
  }
}

void BuildWheelPanel(Object& root) {
  auto& panel = root.Add<LotteryPanel>();
  // While the wheel is busy, a pop-up that opens is queued behind it instead of covering it.
  root.Add<TakesTurns>().busy = [&panel] { return panel.Busy(); };
  // One eased stretch from 0 to 1: after half of the time the curve has already reached 0.875.
  panel.curve = {{0, 0}, {1, 1, Coast}};
  const kit::Dialog dialog(root, "Lucky wheel", kit::order::kDialog + 10);
  dialog.Note("wheel_hint");
  AddWheel(panel, dialog);

  // The buttons take turns in one place, so that the wheel never shifts.
  const auto foot = kit::Child(dialog, "Buttons").Size(760, 150);
  // The three ad buttons share caption, ad and reported name; they differ in their object's name
  // and in the handle that holds them.
  const auto adSpin = [&](const char* name) {
    return AsksForAd(kit::AdButton(foot, "Spin").Named(name), AdName::ADLottery,
                     &AdsEvent::ShowReward_LotteryPanel_FreeLottery);
  };
  panel.Receive = kit::PrimaryButton(foot, "Free spin").Named("Receive").OnClick(panel, [] {
    Game().Lottery();
  });
  panel.First = adSpin("First");
  panel.Second = adSpin("Second");
  panel.Third = adSpin("Third");
  panel.nocouline = kit::Panel(foot, kit::kWellStyle).Named("NoCountLine").Size(760, 124);
  panel.nocount = kit::Label(foot, "wheel_spent", 36, kit::kMuted).Size(700, 110);
  panel.CloseButton = dialog.CloseButton().OnClick(panel, &LotteryPanel::close);

  panel.percent = kit::Note(root).Named("Percent").Hidden();
  panel.day = kit::Note(root).Named("Day").Hidden();
  root.SetActive(false);
}

/// Showers the prize panel with confetti.
void BuildWheelCompanion(Object& root) {
  // One order above the prize dialog, so that the confetti falls in front of it.
  Confetti(kit::Screen(root, kOverDialog + 1));
  root.SetActive(false);
}

void BuildPrizePanel(Object& root) {
  auto& panel = root.Add<GetGiftPanel>();
  // `busy` stays unset here, so a newer pop-up covers this one at once.
  root.Add<TakesTurns>();
  const kit::Dialog dialog(root, "wheel_prize", kOverDialog);
  const auto stand = kit::Child(dialog, "Images").Size(440);
  // The index in `images` is the picture's number, so the pictures must be added in that order,
  // without gaps.
  for (int picture = 0; picture < LotteryUI::kPictures; ++picture) {
    panel.images.push_back(Prize(stand, LotteryUI::PictureName(picture)).Hidden());
  }

  // `icons` is read by position too, which is why sprites repeat: the heart is at 0 and 4, the
  // revive at 2 and 3.
  const auto amount = kit::Row(dialog, 0).Named("Amount");
  for (const auto icon :
       {art::kHeartIcon, art::kDiamondIcon, art::kReviveIcon, art::kReviveIcon, art::kHeartIcon}) {
    panel.icons.push_back(kit::Icon(amount, icon, 96).Hidden());
  }
  panel.Type = kit::Label(amount, {}, 84, kit::kGold).Named("Type");

  const auto triple = dialog.AdButton().Named("Triple");
  panel.tripleNumText = triple.Label();
  panel.triple =
      AsksForAd(triple, AdName::ADLotteryTriple, &AdsEvent::ShowReward_Lottery_TripleReward);
  panel.receive = dialog.PrimaryButton("Claim").WithBackKey().OnClick(
      panel, [&panel] { panel.ReceiveReward(1); });
  root.SetActive(false);
}

// The objects register their builders when they are constructed, at static initialization. The
// names are plain strings that must match exactly where a template is asked for, including the
// space in the last one.
const RegisteredTemplate kWheel("pfb_Lottery_Panel", BuildWheelPanel);
const RegisteredTemplate kCompanion("pfb_Lottery2_Panel", BuildWheelCompanion);
const RegisteredTemplate kPrize("pfb_GetGift Panel", BuildPrizePanel);

}  // namespace

}  // namespace game
