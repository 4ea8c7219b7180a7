/*
 * Builds the header of the home page: the turning record with its play buttons, the side buttons
 * around it and the widgets of a festival. BuildHomeHeader calls the helpers, which create the
 * widgets and store their handles in HomePanelStageButtonPool. It also gives the pool lists of
 * places for the side buttons, one for ordinary days and one for a festival. Everything hangs from
 * one strip in the page's content, so it scrolls and fades as a whole.
 */
#include "game/home/home_header.h"

#include "game/ads/ads_event.h"
#include "game/economy/festival/countdown.h"
#include "game/economy/festival/festival_widgets.h"
#include "game/economy/vip/vip_panel.h"
#include "game/economy/wheel/lottery_button.h"
#include "game/home/list/home_panel_stage_button_pool.h"
#include "game/home/widgets/crown_rank_button.h"

namespace game {
namespace {

// From the middle of the header.
constexpr float kRecordY = 44;
constexpr float kSideX = 437;
/// The rows of side buttons: two of them, and three during a festival.
constexpr float kUpper = kRecordY + 95, kLower = kRecordY - 95;
// With the record at 44, the two ordinary rows lie at 139 and -51, and the three festive ones at
// 209, 44 and -121.
constexpr float kFestiveTop = kRecordY + 165, kFestiveBottom = kRecordY - 165;

/// Pale enough to suit every stage's colours.
constexpr Color kRecordLight = Color::Hex(0xc9b8ff, 0.5f);

/// Columns of dots on both sides of the record, which rise and fall like a level meter.
void PaintDottedLines(Painter& painter, const Rect& rect, Color color) {
  constexpr int kColumns = 5;
  constexpr float kPitch = 20;
  for (int column = 0; column < kColumns; ++column) {
    // Swings between 0.4 and 1. Each column lags 1.1 radians behind the one nearer to the record,
    // so the wave runs outwards.
    const float swell = 0.7f + 0.3f * std::sin(Time::Now() * 2.2f - column * 1.1f);
    // At full swell the innermost column reaches 6.5 dots from the middle and the outermost 2.5.
    const float reach = swell * (6.5f - column);
    for (int dot = -6; dot <= 6; ++dot) {
      // Fades the last three dots' worth of the reach. With a reach of 6.5, dot 3 is at full
      // strength and dot 6 at about 0.17.
      const float strength = Clamp01((reach - std::abs(dot)) / 3);
      if (strength == 0) continue;
      for (const float side : {-1.f, 1.f}) {
        // The outermost column is at 262 + 4 * 20 = 342 and the highest dot at 120, which stays
        // within the 760 by 280 drawing.
        const Vec2 offset{side * (262 + column * kPitch), dot * kPitch};
        painter.FillCircle(rect.Centre() + offset, 3.5f, color.Faded(strength));
      }
    }
  }
}

Handle<Button> AddPlayButton(kit::Node record, std::string name) {
  // The whole area of 380 takes the press, far more than the visible disc of 128.
  auto area = kit::Child(record, std::move(name)).Size(380);
  auto disc = kit::Panel(area, {.fill = kit::kInk.WithAlpha(0.69f), .radius = kit::kRound});
  disc.Size(128).Add<kit::Pulse>(0.05f, 1.8f);
  kit::Icon(disc, "icon_home_player", 62);
  return kit::Pressable(area);
}

void BuildRecord(HomePanelStageButtonPool& home, kit::Node header) {
  // `HomePanelManager` holds this at its own height on the screen.
  home.Dotline = kit::Child(header, "Dotline");
  kit::Child(home.Dotline, "Dots").At(0, 18).Size(760, 280).Add<Drawing>(PaintDottedLines).color =
      kit::kText.WithAlpha(0.3f);

  auto record = kit::Child(header, "Record").At(0, kRecordY).Size(456);
  const BoxStyle halo{
      .fill = kClear, .radius = kit::kRound, .glow = kRecordLight, .glowSpread = 56};
  home.CD_Air = kit::Panel(record, halo).Named("CD_Air").Size(456);
  kit::Picture(record, "home_record").Add<kit::Spin>(-24.f);
  home.CDMusicImage = kit::Disc(record, "", 320);
  home.Fest_Air = kit::Picture(record, "home_wreath").Named("Fest_Air").Size(510);
  // Two play buttons lie over the same middle, each with a handle of its own, so that the pool can
  // tell the ordinary one from the festive one.
  home.CD = AddPlayButton(record, "CD");
  home.Fest_CD = AddPlayButton(record, "Fest_CD");

  home.LastMusicText =
      kit::Label(header, {}, 50).Named("LastMusic").OneLine().Size(900, 70).At(0, -266);
}

kit::ButtonWidget AddSideButton(kit::Node header, std::string name, std::string_view icon) {
  // The middle is just a starting point. AddFestiveButton moves its buttons at once, and the
  // places for the others are in the lists that BuildHomeHeader fills.
  return kit::IconButton(header, icon).Named(std::move(name)).At(0, 0);
}

Handle<Object> AddRankButton(kit::Node header) {
  auto button = AddSideButton(header, "CrownRank", "home_podium");
  auto& rank = button.Add<CrownRankButton>();
  // The button carries an icon for each state, and starts with the festive one hidden.
  rank.NoFest_C = button.Icon();
  rank.Fest_C = kit::Icon(button, kit::icon::kRank, 66, kit::kIce).Hidden();
  rank.redDot = kit::RedDot(button).Hidden();
  return button.OnClick(rank, &CrownRankButton::OnClick);
}

Handle<Object> AddFreeDiamondsButton(kit::Node header) {
  auto button = AddSideButton(header, "FreeDiamonds", kit::icon::kDiamond);
  auto mark = kit::Panel(button, {.fill = kit::kAdPaint, .radius = kit::kRound}).Size(50);
  kit::Icon(mark.CentreAt(kit::kBottomRight, -14, 14), kit::icon::kVideo, 30, kit::kOnMint);
  auto& ad = button.Add<AdsEvent>(AdButton::AD201_520);
  // The handler captures the component by reference, so that component has to live as long as the
  // handler does. It sits on the very button that is pressed.
  return button.OnClick(ad, [&ad] { ad.ShowReward_FreeDiamonds(ad.Owner()); });
}

Handle<Object> AddWheelButton(kit::Node header) {
  auto button = AddSideButton(header, "Lottery", kit::icon::kWheel);
  auto& wheel = button.Add<LotteryButton>();
  wheel.Image = kit::RedDot(button).Hidden();
  return button.OnClick(wheel, &LotteryButton::ShowPanel);
}

Handle<Object> AddVipButton(kit::Node header) {
  auto button = AddSideButton(header, "VIPOffer", kit::icon::kVip);
  return button.OnClick(button.Add<VIPHelper>(), &VIPHelper::ShowVIPPanel201_2);
}

// Works for a Widget that has a `redDot` and an `OnClick`. It puts the button in the top festive
// row, at the side given by `x`.
template <class Widget>
Handle<Object> AddFestiveButton(kit::ButtonWidget button, float x) {
  auto& widget = button.At(x, kFestiveTop).Add<Widget>();
  widget.redDot = kit::RedDot(button).Hidden();
  return button.OnClick(widget, &Widget::OnClick);
}

void BuildFestivalWidgets(HomePanelStageButtonPool& home, kit::Node header) {
  auto snow = kit::Counter(header, kit::icon::kSnowflake).Named("SnowBar").Size(190, 88);
  // Centred on the bottom festive row at the right, at 437 - 26 = 411, which is the corner that
  // FestPoss leaves free.
  snow.At(kSideX - 26, kFestiveBottom).Add<SnowBarButton>();
  home.SnowCount = snow.Label();
  kit::Pressable(snow).OnClick(home, CrownRankButton::OnclickToRank);

  BoxStyle plate = kit::kWellStyle;
  plate.fill = kit::kInk.WithAlpha(0.92f);
  auto info = kit::Panel(header, plate).Named("FestInfo").AsRow(12).Padding({28, 0});
  home.FestInfo = kit::Pressable(info.Size(470, 60).At(0, kRecordY - 226))
                      .OnClick(home, &HomePanelStageButtonPool::ShowTips);
  kit::Icon(info, kit::icon::kInfo, 34, kit::kIce);
  auto countdown = kit::Label(info, {}, 30).Named("Countdown").OneLine().Size(360, 44);
  countdown.Add<UITextCountDown>();
  countdown.Add<UILeftTime>();

  auto tasks = AddSideButton(header, "DailyTasks", kit::icon::kTasks);
  tasks.Icon().Tint(kit::kMint);
  // The gifts, the tasks and the snow counter go into one list, while the info plate has its own
  // handle in FestInfo.
  home.showUpdateList = {
      AddFestiveButton<BuyGiftButton>(AddSideButton(header, "Gifts", kit::icon::kGift), -kSideX),
      AddFestiveButton<DailyTaskButton>(tasks, kSideX), snow};
}

}  // namespace

void BuildHomeHeader(HomePanelStageButtonPool& home, kit::ScrollWidget page) {
  // The strip has the same height that BuildMusicList leaves free at the top of the page's
  // content, so header and list meet without a gap.
  auto header = kit::Child(page.Content(), "Header").TopStrip(kHomeHeaderHeight);
  // It fades as it leaves, which hides the edge that cuts it under the item bar.
  page.OnChange(home, [&rect = header.GetRect()](Vec2 position) {
    // Opacity follows the scroll position: it reaches 0 at 0.2, is half at 0.575 and full at 0.95.
    rect.drawOpacity = InverseLerp(0.2f, 0.95f, position.y);
  });
  BuildRecord(home, header);
  BuildFestivalWidgets(home, header);
  home.FestButtons = {AddRankButton(header), AddFreeDiamondsButton(header), AddWheelButton(header),
                      AddVipButton(header)};
  // Four places, listed in the order of FestButtons if matched by index: rank and free diamonds at
  // the left, wheel and VIP at the right.
  home.NoFestposs = {{-kSideX, kUpper}, {-kSideX, kLower}, {kSideX, kUpper}, {kSideX, kLower}};
  // The top row is left to the gifts and tasks buttons, and the bottom right to the snow counter.
  home.FestPoss = {{-kSideX, kFestiveBottom}, {-kSideX, kRecordY}, {kSideX, kRecordY}};
}

}  // namespace game
