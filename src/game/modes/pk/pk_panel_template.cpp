/*
 * Builds the widgets of the PK screen and stores them in the handles that `PKPanel` works through.
 * `BuildPKPanel`, registered as a template under a name, adds the panel and then has the
 * portraits, the two cards, the main view, the result view and the history built in turn. Parts
 * that the main view does not need start hidden, themselves or through their group, and the
 * panel's states switch them on and off later. Texts and pictures left empty here are filled in as
 * the match goes on.
 */
#include "game/modes/pk/pk_history_panel.h"
#include "game/modes/pk/pk_panel.h"
#include "game/modes/pk/pk_widgets.h"
#include "game/stage_ui/widgets.h"

namespace game {
namespace {

// Places count from the middle of the screen, upwards and to the right. They are shared because
// parts that replace each other, such as the two cards or the unknown icon and the found face,
// must sit in the same spot.
constexpr float kHeadlineY = 690;
constexpr float kPortraitX = 280;
constexpr float kPortraitY = 340;
constexpr float kNameY = 130;
constexpr float kCardY = -210;

// The title, the matching status, the waiting title and the two verdicts all use this one spot,
// which works because the panel's states show them one at a time.
kit::LabelWidget Headline(kit::Node parent, const kit::Words& words, Color color = kit::kText) {
  return kit::Label(parent, words, 92, color).OneLine().Size(940, 130).At(0, kHeadlineY);
}

kit::Place Crown(kit::Node parent) {
  auto place = kit::Child(parent, "Crown");
  kit::Glow(place, kit::kGold.WithAlpha(0.55f), 340);
  kit::Icon(place, kit::icon::kCrown, 150);
  // `ShowPKResult` plays this by the same name. The scale grows from 0 at 0.1 to 1.35 at 0.45 and
  // settles at 1 by 0.8, while the angle swings from -30 through 14 to rest at 0.
  place.Add<Animator>()
      .Define(PKPanel::kCrownAnimation, 1)
      .Scale(place, {{0.1f, 0}, {0.45f, 1.35f, ease::OutCubic}, {0.8f, 1, ease::InOut}})
      .Angle(place, {{0.1f, -30}, {0.5f, 14, ease::OutQuad}, {1, 0, ease::InOut}});
  return place;
}

void BuildSide(PKPanel& panel, kit::Node screen, PKSide side) {
  const float x = Outward(side) * kPortraitX;
  kit::Glow(screen, SideColor(side).WithAlpha(0.3f), 720).At(x, kPortraitY);
  const Portrait portrait = MakePortrait(screen, side, 360);
  portrait.place.At(x, kPortraitY);
  panel.playerHeadImage[side] = portrait.head;
  panel.playHeadMaskImage[side] = portrait.frame;
  // The frame as `MakePortrait` made it is kept here, so that `ShowOpponent` can put it back after
  // `ShowPanel_Main` has shown the unknown one.
  panel.headFindMaskSprites[side] = portrait.frame->sprite;
  panel.headUnkownMaskSprites[side] = Sprite::Load("spr_pk_unknown_mask");
  if (side == kOpponentSide) portrait.head.Add<kit::Appear>(0.3f, 0.3f);

  panel.playerNameText[side] =
      kit::Label(screen, {}, kit::kHeading).Named("Name").OneLine().Size(400, 72).At(x, kNameY);
  panel.playerScoreText[side] = kit::Label(screen, {}, 130, SideColor(side))
                                    .Named("Score")
                                    .OneLine()
                                    .Size(440, 160)
                                    .At(x, 10)
                                    .Hidden();
  panel.playerCrown[side] = Crown(screen).At(x, kPortraitY + 190).Hidden();
}

/// A lens that circles inside the opponent's empty frame.
kit::Place Search(kit::Node parent) {
  auto place = kit::Child(parent, "Search");
  kit::Spinner(place, 250);
  auto orbit = kit::Child(place, "Orbit");
  // The orbit and the lens turn at the same speed in opposite directions, so the lens circles 20
  // from the centre but stays upright.
  orbit.Add<kit::Spin>(-240);
  kit::Icon(orbit, kit::icon::kSearch, 120).At(20, 0).Add<kit::Spin>(240);
  return place;
}

void BuildVersus(PKPanel& panel, kit::Node screen) {
  for (const PKSide side : {kPlayerSide, kOpponentSide}) BuildSide(panel, screen, side);
  kit::Icon(screen, "pk_versus", 220).At(0, kPortraitY).Add<kit::Pulse>();
  panel.vipICON = kit::Icon(screen, kit::icon::kVip, 110).At(-kPortraitX - 112, kPortraitY - 112);
  // `Main2Match` hides this icon and shows the lens and the blank name bar in its stead;
  // `ShowOpponent` then puts the face and the name in their places.
  panel.unknowIcon = kit::Icon(screen, "pk_unknown", 170).At(kPortraitX, kPortraitY);
  panel.searchIcon = Search(screen).At(kPortraitX, kPortraitY).Hidden();
  panel.otherPlayerNameUnknow = kit::Panel(screen, {.fill = kit::kGlass, .radius = kit::kRound})
                                    .Named("UnknownName")
                                    .Size(220, 40)
                                    .At(kPortraitX, kNameY)
                                    .Hidden();
}

void BuildCards(PKPanel& panel, kit::Node screen) {
  constexpr Vec2 kSize{780, 480};
  auto mode = kit::Card(screen).Named("ModeCard").Size(kSize.x, kSize.y).At(0, kCardY);
  kit::Hero(mode, "pk_emblem", 210, kit::kViolet).At(0, 105);
  kit::Label(mode, "pk_rule").Size(700, 120).At(0, -66);
  // The figure comes from the constant that `PayWinner` pays out, so the promise and the payment
  // cannot drift apart.
  kit::Amount(mode, kit::icon::kDiamond, kit::Literal(fmt::format("+{}", kPKWinDiamonds)),
              kit::kHeading, kit::kIce)
      .At(0, -176);
  panel.pkMode = mode;

  // Has the size and the spot of the first card, so that `TurnCard` can swap them at the half turn
  // and the two look like one card.
  auto stage = kit::Panel(screen, kit::kLitCardStyle).Named("StageCard").Size(kSize.x, kSize.y);
  panel.stageNameGOImage = kit::Disc(stage, "", 290).At(0, 55);
  panel.stageNameText = kit::Label(stage, {}, 60).OneLine().Size(700, 84).At(0, -158);
  panel.stageNameGO = stage.At(0, kCardY).Hidden();
}

void BuildMainView(PKPanel& panel, kit::Node screen) {
  auto view = kit::Group(screen, "Main");
  Headline(view, "pk_title");
  kit::PrimaryButton(view, "pk_match")
      .Named("Match")
      .WithIcon(kit::icon::kBolt)
      .Size(720, 150)
      .At(0, -610)
      .OnClick(panel, &PKPanel::OnMainClickMatch);
  panel.mainNode = view;

  // Takes turns with `mainNode`. The handle must be set before the next line, which hangs the
  // status text on it; `SetStatus` fills that text.
  panel.matchRoot = kit::Group(screen, "Matching").Hidden();
  panel.matchState = Headline(panel.matchRoot, {}).Named("Status");
}

void BuildPlayedStage(PKPanel& panel, kit::Node view) {
  auto card = kit::Card(view).Named("Stage").Size(860, 210).At(0, -230);
  card.Add<kit::Appear>();
  // The disc takes 154 from 32 on and so ends at 186; the texts start at 220, and their 600 end at
  // 820, within the card's 860.
  panel.gameOverStageImage = kit::Disc(card, "", 154).At(kit::kLeft, 32);
  panel.gameOverStageNameText = kit::Label(card, {}, kit::kHeading)
                                    .AlignLeft()
                                    .OneLine()
                                    .Size(600, 72)
                                    .At(kit::kLeft, 220, 28);
  panel.gameOverStageAuthorText =
      kit::Note(card).AlignLeft().OneLine().Size(600, 52).At(kit::kLeft, 220, -36);
  panel.gameOverStageGO = card;
}

void BuildResultView(PKPanel& panel, kit::Node screen) {
  auto view = kit::Group(screen, "Result").Hidden();
  panel.gameOverPanel = view;
  panel.winNode = Headline(view, "pk_win", kit::kGold).Named("Win");
  panel.loserNode = Headline(view, "pk_lose").Named("Lose");
  for (const auto& verdict : {panel.winNode, panel.loserNode})
    verdict->Add<kit::Appear>(0.5f, 0.3f);

  // Lies over the same area as the stage card, so `ShowPKResult` hides this group when it shows
  // the card.
  auto waiting = kit::Group(view, "Waiting");
  Headline(waiting, "pk_waiting_title");
  kit::Spinner(waiting, 110).At(0, -220);
  kit::Label(waiting, "pk_waiting", kit::kBody, kit::kMuted).Size(860, 130).At(0, -370);
  panel.waitOtherPlayerNode = waiting;

  BuildPlayedStage(panel, view);
  auto reward = kit::AdButton(view, "pk_triple").WithPrice(kit::icon::kDiamond).Named("Reward");
  panel.rewardBtnDiamondText = reward.Price();
  panel.rewardBtnGO =
      reward.Size(860, 140).At(0, -470).OnClick(panel, &PKPanel::OnClickRewardBtnGO);

  // The rematch button is 580 wide and reaches 290 to either side, which leaves room for the round
  // buttons at -400 and 400.
  constexpr float kButtonsY = -720;
  kit::IconButton(view, kit::icon::kHome)
      .Named("Back")
      .WithBackKey()
      .At(-400, kButtonsY)
      .OnClick(panel, &PKPanel::OnClickBackBtn);
  kit::PrimaryButton(view, "pk_rematch")
      .Named("Rematch")
      .WithIcon(kit::icon::kRetry)
      .Size(580, 160)
      .At(0, kButtonsY)
      .OnClick(panel, &PKPanel::MatchAgain);
  panel.shareBtn = kit::IconButton(view, kit::icon::kShare)
                       .Named("Share")
                       .At(400, kButtonsY)
                       .OnClick(panel, &PKPanel::OnClickShare);
}

void BuildHistoryRow(Object& root) {
  auto& row = root.Add<PlayerPKResultUI>();
  auto card = kit::Card(kit::Place(root).Size(840, 250)).Fill();
  kit::Icon(card, "pk_versus", 96);
  for (const PKSide side : {kPlayerSide, kOpponentSide}) {
    // Counted outwards from the middle, the icon ends at 48, the score runs from 58 to 238 and the
    // head from 240 to 400, inside the card's half width of 420.
    const float outward = Outward(side);
    const Portrait portrait = MakePortrait(card, side, 160);
    portrait.place.At(outward * 320, -14);
    row.playerHead[side] = portrait.head;
    row.playerMask[side] = portrait.frame;
    row.playerCrown[side] = kit::Icon(card, kit::icon::kCrown, 72).At(outward * 320, 74);
    row.playerScore[side] = kit::Label(card, {}, kit::kTitle, SideColor(side))
                                .OneLine()
                                .Size(180, 84)
                                .At(outward * 148, 18);
    row.playerName[side] = kit::Note(card).OneLine().Size(180, 48).At(outward * 148, -46);
  }
}

void BuildHistory(PKPanel& panel, kit::Node screen) {
  auto root = kit::Group(screen, "History").Hidden();
  auto& history = root.Add<PKHistoryPanel>();
  const kit::Dialog dialog(root, "pk_history");
  history.pfbResult = {"ResultRow", BuildHistoryRow};
  auto window = kit::Child(dialog, "Results").Size(840, 250);
  auto rows = kit::ScrollList(window).Content();
  // The window grows with its rows: one row of 250 keeps it at 250, while three need at least 750,
  // so it stops at 700 and the rest is scrolled.
  rows.GetRect().onResized.Add(history, [window, rows] {
    constexpr float kTallest = 700;
    window.Height(std::min(rows.GetRect().Height(), kTallest));
  });
  history.contentNode = rows;
  kit::Amount(dialog, kit::icon::kDiamond, "pk_history_hint", kit::kSmall, kit::kMuted);
  dialog.PrimaryButton("pk_play_again").Named("PlayAgain").OnClick(panel, &PKPanel::MatchAgain);
  dialog.CloseButton().OnClick(history, &PKHistoryPanel::btnClose);
  panel.historyPanel = history;
}

void BuildPKPanel(Object& root) {
  auto& panel = root.Add<PKPanel>();
  auto screen = kit::Screen(root, kResultOrder).Hidden();
  kit::Backdrop(screen, kPortraitY);
  auto body = kit::Group(screen, "Body");
  body.Add<kit::Appear>(0.96f);
  BuildVersus(panel, body);
  BuildCards(panel, body);
  BuildMainView(panel, body);
  BuildResultView(panel, body);
  // The history hangs on the screen and not on the body, so the body's `Appear` does not act on
  // it.
  BuildHistory(panel, screen);
}

const RegisteredTemplate kPKPanel("pfb_PKPanel", BuildPKPanel);

}  // namespace
}  // namespace game
