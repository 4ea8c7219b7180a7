/*
 * Builds the result screen's object tree in code and stores the parts in the fields of
 * GameOverPanel, which later fills and toggles them. BuildGameOverPanel adds the panel first, then
 * passes it with the body node to one builder per section. Several parts are stacked on the same
 * spot on purpose, among them the main buttons, the banners and the best score with its badge, and
 * the panel's code decides which of them is visible. Most texts start empty, and a new field used
 * by the panel must be assigned here.
 */
#include "game/ads/ads_event.h"
#include "game/ads/cross_promotion/ad_link_views.h"
#include "game/economy/shop/offers.h"
#include "game/services/push_event_button.h"
#include "game/services/share_button.h"
#include "game/stage_ui/result/game_over_panel.h"
#include "game/stage_ui/result/offer_buttons.h"
#include "game/stage_ui/result/pop_button_ad_stage.h"
#include "game/stage_ui/widgets.h"

namespace game {
namespace {

constexpr float kCardWidth = 900;

/// Three places for crowns or cups, the middle one raised, each over its unearned shape.
Handle<Object> BuildMarks(kit::Node parent, const char* name, std::string_view earned,
                          std::string_view unearned, GameOverPanel::Marks& marks) {
  // Crowns and cups are both built through this function and so land on the same spot; only one
  // group should be visible at a time.
  auto group = kit::Child(parent, name).At(0, 540);
  for (int i = 0; i < 3; ++i) {
    const float size = i == 1 ? 220 : 168;
    // The index gives x values of -220, 0 and 220, so marks[0] is the left one and marks[1] the
    // large, raised one.
    const Vec2 at(220 * (i - 1), i == 1 ? 44 : 0);
    kit::Icon(group, unearned, size, kit::kUnearned).At(at.x, at.y);
    // The earned mark starts hidden at the exact place of its grey shape, so revealing it covers
    // the shape without moving anything.
    auto mark = kit::Icon(group, earned, size).At(at.x, at.y).Hidden();
    kit::Glow(mark, kit::kGold.WithAlpha(0.35f), size * 1.9f);
    marks[i] = mark;
  }
  return group;
}

void BuildScore(GameOverPanel& panel, kit::Node body) {
  panel.Musicname = kit::Label(body, {}, 60).Named("Song").Size(720, 120).At(0, 760);
  panel.crownRootGO =
      BuildMarks(body, "Crowns", kit::icon::kCrown, kit::icon::kCrownGlyph, panel.crownImage);
  panel.cupRootGO = BuildMarks(body, "Cups", kit::icon::kCup, kit::icon::kCupGlyph, panel.cupImage);
  // The curve starts at 2.2, undershoots to 0.9 at 0.6 and settles at 1, so a mark ends at its
  // normal value. The gradient reaches full opacity at 0.5, before the curve has settled.
  panel.crownAnimCurve = {{0, 2.2f}, {0.6f, 0.9f, ease::InQuad}, {1, 1, ease::OutQuad}};
  panel.crownShowGradient = {{0, kWhite.WithAlpha(0)}, {0.5f, kWhite}};

  panel.textScore = kit::Label(body, {}, 190).Named("Score").OneLine().Size(900, 240).At(0, 345);
  panel.bestScoreText = kit::Label(body, {}, kit::kBody, kit::kMuted).Named("Best").At(0, 208);
  // Shares its position with the best score above; ShowFigures never activates both.
  panel.newBestBadge =
      kit::Badge(body, "result_new_best", kit::kGold, kit::kOnGold, 38).Named("NewBest").At(0, 208);
}

void BuildProgress(GameOverPanel& panel, kit::Node body) {
  auto bar = kit::ProgressBar(kit::Child(body, "Progress").At(0, -150)).Size(800, 48);
  panel.progressSlider = bar;
  const auto percent = [](kit::Node parent, Color color) {
    return kit::Label(parent, {}, kit::kSmall, color).Named("Percent").OneLine().Size(100, 48);
  };
  // Parented to the fill rather than the bar, so this label travels with the fill's right end. The
  // other two hang on the bar and stay put, and the left one uses the normal text colour because
  // it may have no fill behind it.
  panel.textProgress = percent(bar->fill->Owner(), kit::kOnPrimary).At(kit::kRight, -6);
  panel.textProgressCenter = percent(bar, kit::kOnPrimary).At(0, 0);
  panel.textProgressLeft = percent(bar, kit::kText).At(kit::kLeft, 120);

  // An endless run has no bar.
  auto line = kit::Child(body, "EndlessLine").At(0, 114);
  panel.crownLineGO = line;
  kit::Icon(line, kit::icon::kInfinity, 72, kit::kMuted);
  // Each stroke is 340 wide and centred 230 from the middle, so it runs from 60 to 400. That
  // leaves a gap of 120 for the symbol of 72 and matches the bar's width of 800.
  for (const float x : {-230.f, 230.f}) {
    kit::Panel(line, {.fill = kit::kUnearned, .radius = kit::kRound}).Size(340, 4).At(x, 0);
  }

  auto takings = kit::Row(body, 60).Named("Takings").At(0, 32);
  panel.textGotDiamond =
      kit::Amount(takings, kit::icon::kDiamond, {}, 46).Named("Diamonds").Label();
  // Keeps the whole amount, not just its label, so that ShowSnowflower can hide icon and number
  // together; it finds the label among the children.
  panel.gameObjectSnowflower =
      kit::Amount(takings, kit::icon::kSnowflake, {}, 46).Named("Snowflakes");
}

/// What a player's own song is judged by, in place of the score and the crowns.
void BuildPerfects(GameOverPanel& panel, kit::Node body) {
  auto block = kit::Group(body, "Perfects");
  block.Add<kit::Appear>(0.96f);
  panel.diyRoot = block;
  kit::Label(block, "result_perfect_rate", kit::kBody, kit::kMuted).At(0, 620);
  panel.diy_perfectRatioText = kit::Label(block, {}, 190).OneLine().Size(900, 240).At(0, 480);
  // Builds a caption with an empty value below it and returns the value, which the panel fills in.
  // Columns of 380 centred at -200 and 200 leave 20 between them.
  const auto figure = [&](const char* key, float x) {
    kit::Note(block, key).OneLine().Size(380, 48).At(x, 206);
    return kit::Label(block, {}, kit::kHeading).OneLine().Size(380, 70).At(x, 148);
  };
  panel.diy_perfectText = figure("result_perfect_hits", -200);
  panel.diy_best = figure("Best", 200);
}

// Describes one offer card. The name is more than a label for the object: it becomes buttonName,
// by which the panel looks a button up and which ends its tracking events. Renaming an offer
// therefore changes both.
struct OfferLook {
  const char* name;
  const char* key;
  std::string_view icon;
  bool byAd = false;
};

kit::ButtonWidget BuildOffer(GameOverPanel& panel, kit::Node area, const OfferLook& look) {
  auto card = kit::Card(area).Named(look.name).Size(kCardWidth, 160).Hidden();
  kit::Icon(card, look.icon, 92).At(kit::kLeft, 36);
  // The wide side margins keep a long translation clear of the icon on one side and the mark on
  // the other.
  kit::Label(card, look.key, 46).AlignLeft().Fill({160, 16, 186, 16});
  auto mark = kit::Panel(card, {.fill = look.byAd ? kit::kAdPaint : Paint(kit::kGlass),
                                .radius = kit::kRound})
                  .Size(140, 92)
                  .At(kit::kRight, -30);
  look.byAd ? kit::Icon(mark, kit::icon::kVideo, 54, kit::kOnMint)
            : kit::Icon(mark, kit::icon::kNext, 46);

  // The button is made before the entry because GameOverPanelPopupBtn::OnCreate looks for a Button
  // on its own object.
  auto button = kit::Pressable(card);
  auto& entry = card.Add<GameOverPanelPopupBtn>();
  entry.buttonName = look.name;
  // The entry goes to the end of the array, and BuildOffers relies on that when it takes back()
  // for the VIP card.
  panel.gameOverPopButtonArray.push_back(entry);
  return button;
}

// Each offer is a hidden card in one shared area. The area is shifted by the opposite of kOfferX,
// so a card resting at -175.35 inside it ends at 175.35 - 175.35 = 0 in the body.
void BuildOffers(GameOverPanel& panel, kit::Node body) {
  // The buttons come to rest in the middle of the screen.
  auto area = kit::Child(body, "Offers").At(-GameOverPanel::kOfferX, -92);
  // Captures locals by reference, so it may only be used within this function and must not be
  // stored in a click handler.
  const auto add = [&](const OfferLook& look) { return BuildOffer(panel, area, look); };

  auto share = add({"Share", "result_offer_share", kit::icon::kShare});
  panel.popShareScript = share.Add<ShareButton>();
  share.OnClick(*panel.popShareScript, &ShareButton::ShareBtnPress);

  auto wheel = add({"Lottery", "result_offer_wheel", kit::icon::kWheel, true});
  wheel.OnClick(wheel.Add<PopButtonLotteryButton>(), &PopButtonLotteryButton::ShowLotteryButon);

  auto revives = add({"ADReviveCoins", "result_offer_revives", kit::icon::kRevive, true});
  auto& revivesAd = revives.Add<AdsEvent>(AdButton::AD207_2REVIVE);
  // The capture binds to the component itself, not to the local name, so it stays valid after this
  // function returns, for as long as the component exists.
  revives.OnClick(revivesAd,
                  [&ad = revivesAd] { ad.ShowReward_GameOverPanel_PopBtnRevive(ad.Owner()); });

  auto diamonds = add({"ADDiamond", "result_offer_diamonds", kit::icon::kDiamond, true});
  auto& diamondsAd = diamonds.Add<AdsEvent>(AdButton::AD207_520);
  diamonds.OnClick(diamondsAd, [&ad = diamondsAd] {
    ad.ShowReward_GameOverPanel_20Diamonds(ad.Owner());
    PushEventButton::PushEvent("207", "410", "520", PushEventType::AD);
  });

  auto vip = add({"VIP", "result_offer_vip", kit::icon::kVip});
  // Here back() is the VIP entry, because the add call just before pushed it. Adding another offer
  // between these two statements would attach the handler to the wrong entry.
  vip.OnClick(*panel.gameOverPopButtonArray.back(), &GameOverPanelPopupBtn::ShowVIPPanel);
  add({"InfiniteRevive", "result_offer_unlimited", kit::icon::kRevive}).OnClick(panel, [] {
    PresentOffer(offer::kUnlimitedRevives);
  });
  add({"3hPackage", "result_offer_package", kit::icon::kGift}).OnClick(panel, [] {
    PresentOffer(offer::kPackage);
  });
}

// Wires up a PopButtonADStage, whose Init later supplies the stage, its texts and its cover. All
// handles must be set before then, as Init writes to them unchecked.
void BuildRecommendation(GameOverPanel& panel, kit::Node body) {
  auto card = kit::Card(body).Named("RecommendedStage").Size(kCardWidth, 220).At(0, -210).Hidden();
  auto& stage = card.Add<PopButtonADStage>();
  panel.popBtnADStage = stage;
  stage.canvasGroup = card.Add<CanvasGroup>();
  stage.audioSource = card.Add<AudioSource>();

  auto cover = kit::Disc(card, "", 160).Named("Preview").At(kit::kLeft, 35);
  stage.musicImage = cover;
  kit::Panel(cover, {.fill = kit::kInk.WithAlpha(0.63f), .radius = kit::kRound}).Size(68);
  stage.playStateImage = kit::Icon(cover, "", 30);
  // The ring has its own canvas so that the component can switch the loading display as a unit. At
  // 172 it is a little larger than the cover of 160 and shows around its edge.
  auto loading = kit::SubCanvas(cover, "Loading");
  stage.loadingCanvas = loading;
  stage.loadingImage = kit::ProgressRing(loading, 172);
  // One press handler both starts and stops the preview, by asking for the opposite of the current
  // state.
  kit::Pressable(cover).OnClick(stage, [&stage] { stage.ChangePlayState(!stage.playing); });

  // The text width is tight: 225 + 360 for the title, then 272 + 32 for the unlock button, make
  // 889 of the card's 900.
  stage.nameText =
      kit::Label(card, {}, 46).AlignLeft().OneLine().Size(360, 64).At(kit::kLeft, 225, 26);
  stage.authorText = kit::Note(card).AlignLeft().OneLine().Size(360, 48).At(kit::kLeft, 225, -30);
  stage.unlockStageByAD = kit::AdButton(card, "free_button")
                              .Named("Unlock")
                              .Size(272, 108)
                              .At(kit::kRight, -32)
                              .OnClick(stage, &PopButtonADStage::OnClickUnlock);
}

void BuildBanners(GameOverPanel& panel, kit::Node body) {
  // Both banners and the double hint use this height, so they would overlap if shown together.
  // Show hides the hint and opens at most one banner.
  constexpr float kY = -468;
  const auto banner = [&](const char* name) {
    auto row = kit::Row(body).Named(name).At(0, kY).Hidden();
    // Gives the row a single alpha, so label, icon and number can fade as one.
    row.Add<CanvasGroup>();
    kit::Label(row, "result_reward", kit::kBody, kit::kMuted);
    return row;
  };
  const auto amount = [](kit::Node row, std::string_view icon) {
    return kit::Amount(row, icon, {}, kit::kHeading).Label();
  };
  panel.finalRewardsGO = banner("Reward");
  panel.fianlRewardsText = amount(panel.finalRewardsGO, kit::icon::kDiamond);
  panel.finalSnowRewardsGO = banner("SnowReward");
  panel.fianlSnowRewardsText = amount(panel.finalSnowRewardsGO, kit::icon::kSnowflake);
  // The snow banner carries diamonds too, because it replaces the diamond banner when snowflakes
  // were earned.
  panel.fianlSnowDiamondRewardsText = amount(panel.finalSnowRewardsGO, kit::icon::kDiamond);
  panel.diamondRewardShowGradient = {{0, 0}, {1, 1, ease::OutQuad}};

  auto hint =
      kit::Panel(body, kit::kLitCardStyle).Named("DoubleHint").Size(kCardWidth, 112).At(0, kY);
  hint.Add<kit::Appear>();
  panel.doubleRewardHintPanel = hint;
  kit::Label(hint, "result_double_hint", kit::kSmall).AlignLeft().Fill({40, 8, 250, 8});
  // This amount sits in the hint; its counterpart on the offer button is tripleDiamondCountText.
  // ChooseMainButton writes the same number to both.
  panel.rewardDiamondCountText =
      kit::Amount(hint, kit::icon::kDiamond).At(kit::kRight, -36).Label();
}

void BuildButtons(GameOverPanel& panel, kit::Node body) {
  // Gives all four main buttons the same size and place; ShowMainButton then leaves one of them
  // active.
  const auto main = [](kit::ButtonWidget button, const char* name) {
    return button.Named(name).Size(560, 160).CentreAt(kit::kBottom, 0, 331.8f);
  };
  panel.restartButtonGO =
      main(kit::PrimaryButton(body, "Retry"), "RestartButton").WithIcon(kit::icon::kRetry);
  panel.nextStageButtonGO =
      main(kit::PrimaryButton(body, "Next"), "NextButton").WithIcon(kit::icon::kPlay);

  // Width has to follow main, which has already set 560. The wider offers are why ShowNext moves
  // the side buttons down.
  auto diamonds = main(kit::AdButton(body, "Claim"), "DoubleButton").Width(720);
  panel.doubleRewardButtonGO = diamonds;
  panel.tripleDiamondCountText = diamonds.WithPrice(kit::icon::kDiamond).Price();

  auto snow = main(kit::AdButton(body), "DoubleSnowButton").Width(720);
  panel.doubleSnowButtonGo = snow;
  // The button's own label serves as the earned count, followed by an arrow and the tripled count
  // as the price: 7 flakes read "x 7", then "x 21".
  panel.rewardSnowCountText = snow.Label();
  kit::Icon(snow, kit::icon::kNext, 48, kit::kOnMint);
  panel.tripleSnowCountText = snow.WithPrice(kit::icon::kSnowflake).Price();

  panel.nextstagebuttongovey = kit::QuietButton(body, "Next")
                                   .Named("SideNextButton")
                                   .Medium()
                                   .CentreAt(kit::kBottom, 0, 121);

  // No offset is given because ShowNext sets the position of these buttons each time a main button
  // is chosen.
  const auto side = [&](std::string_view icon, const char* name) {
    return kit::IconButton(body, icon, 136).Named(name).CentreAt(kit::kBottom);
  };
  panel.quitButton = side(kit::icon::kHome, "QuitButton");
  panel.restartButtonGO2 = side(kit::icon::kRetry, "SideRestartButton");
  auto favourite = side(kit::icon::kFavourite, "FavouriteButton");
  panel.collectBtn = favourite;
  panel.collectImage = favourite.Icon();
  // Both sprites are loaded up front, so ShowFavourite only has to swap them.
  panel.normalCollectSprite = Sprite::Load(kit::icon::kFavourite);
  panel.collectSprite = Sprite::Load(kit::icon::kFavouriteFilled);

  // The right-hand side is taken by the favourite or the retry, so sharing sits beside the title.
  auto share = kit::IconButton(body, kit::icon::kShare, 96).Named("ShareButton").At(456, 760);
  panel.shareScript = share.Add<ShareButton>();
  share.OnClick(*panel.shareScript, &ShareButton::ShareBtnPress);
}

void BuildGameOverPanel(Object& root) {
  auto& panel = root.Add<GameOverPanel>();
  auto screen = kit::Screen(root, kResultOrder).Hidden();
  // The backdrop hangs on the screen, not on the body, so it stays in place while the body slides
  // in.
  kit::Backdrop(screen, 420).Solid().Add<kit::Appear>(1.f, 0.4f);
  auto body = kit::Group(screen, "Body");
  panel.canvasGroup = body.Add<CanvasGroup>();
  panel.adLinkVideo = MakeAdLinkVideo(body).At(-424, 560);
  BuildScore(panel, body);
  BuildProgress(panel, body);
  BuildPerfects(panel, body);
  BuildOffers(panel, body);
  BuildRecommendation(panel, body);
  BuildBanners(panel, body);
  BuildButtons(panel, body);
}

// A constant at namespace scope, so the name and its builder are registered during static
// initialisation, without an explicit call.
const RegisteredTemplate kGameOverPanel("pfb_GameOverPanel", BuildGameOverPanel);

}  // namespace

}  // namespace game
