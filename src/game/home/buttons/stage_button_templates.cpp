/*
 * Builds the templates of the stage buttons and registers them by name. Build adds the component
 * to the root, makes a Card that lays out the shared cover, title and author, and then calls the
 * Furnish overload that fits the component's type to add the rest. The handles of the widgets are
 * written straight into the button, and the OnSpawn methods of the button classes rely on them
 * being set. Card has to come first, because Furnish may change what it made.
 */
#include "game/core/ui/auto_roll_text.h"
#include "game/home/buttons/locked_stage_buttons.h"
#include "game/home/buttons/stage_button_diy.h"
#include "game/home/buttons/stage_button_unlocked_ui.h"
#include "game/home/list/list_layout.h"
#include "game/localization/localization_text_v2.h"

namespace game {
namespace {

enum class Look { Plain, Hot, Vip };

constexpr float kCoverX = 126;
constexpr float kCoverSize = 184;
// The cover's right edge is at 126 + 184 / 2 = 218, so the texts start 36 beyond it and their
// space ends at 254 + 460 = 714.
constexpr float kTextX = 254;
constexpr float kTextWidth = 460;
/// The line of marks under the author, from the card's middle.
constexpr float kMarksY = -68;
constexpr float kActionInset = -36;

BoxStyle StyleOf(Look look) {
  BoxStyle style = kit::kCardStyle;
  // Plain takes neither branch and keeps the kit's card style as it is.
  if (look == Look::Hot) {
    style.fill = Paint(kit::kCardLit, kit::kCard);
    style.line = kit::kGold.WithAlpha(0.75f);
    style.lineWidth = 3;
  } else if (look == Look::Vip) {
    style.fill = Paint(kit::kCard, Color::Hex(0x52307f));
  }
  return style;
}

/// A stage button's card. It makes what all kinds share, and offers the pieces that some add.
class Card {
 public:
  Card(StageButtonUI& button, Look look)
      : button_(button), card_(kit::Child(button.Owner(), "Card")) {
    // The button is 24 wider than the content, and the card's inset of 12 on each side brings the
    // visible card back to kContentWidth.
    kit::Place(button.Owner()).At(kit::kTopLeft).Size(kit::kContentWidth + 24, kStageButtonHeight);
    card_.Fill({12, 14});
    // The look alone decides `rec`, which later picks the analytics event for a preview or a play,
    // so a hot card must be built with Look::Hot.
    button.rec = look == Look::Hot;
    button.BuildFaces(card_, StyleOf(look));
    button.musicImage = kit::Disc(card_, "", kCoverSize).CentreAt(kit::kLeft, kCoverX, 0);
    AddTitle();
    button.authorText = kit::Label(card_, {}, kit::kSmall, kit::kMuted)
                            .Named("Author")
                            .AlignLeft()
                            .OneLine()
                            .Size(kTextWidth, 44)
                            .At(kit::kLeft, kTextX, -2);
    if (look == Look::Hot) {
      kit::Badge(card_, "song_of_the_day", kit::kGold, kit::kOnGold, 28)
          .Height(42)
          .At(kit::kTopLeft, kTextX, 18);
    }
  }

  /// The cover as a button, with its play symbol and its download ring.
  void AddPreview() const {
    auto area = kit::Child(card_, "Preview").Size(kCoverSize).CentreAt(kit::kLeft, kCoverX, 0);
    // StageButtonUI tests this handle alone before it touches the symbol, the canvas and the ring,
    // so the four have to be set together, or not at all as on the DIY card.
    button_.tryListenButton = kit::Pressable(area);
    kit::Panel(area, {.fill = kit::kInk.WithAlpha(0.63f), .radius = kit::kRound}).Size(68);
    button_.playStateImage = kit::Icon(area, "", 30);
    button_.loadingCanvas = kit::SubCanvas(area, "Loading");
    // Hidden until StageButtonUI::Update finds that the stage is loading. The ring measures 184 +
    // 20 = 204 and so stands out 10 around the cover.
    button_.loadingCanvas->SetEnabled(false);
    button_.loadingImage = kit::ProgressRing(button_.loadingCanvas->Owner(), kCoverSize + 20);
  }

  Handle<Text> AddSerialNumber() const {
    auto plate =
        kit::Panel(card_, {.fill = kit::kNight, .radius = kit::kRound, .line = kit::kGlass});
    plate.Named("Serial").Size(56).CentreAt(kit::kLeft, kCoverX - 68, -68);
    // The label has to be a direct child of the plate, since ShowSerialNumber hides the label's
    // parent when a stage has no number.
    return kit::Label(plate, {}, 28).OneLine().Size(46, 40);
  }

  kit::Widget<LayoutGroup> AddMarks(std::string name, float spacing) const {
    return kit::Row(card_, spacing).Named(std::move(name)).At(kit::kLeft, kTextX, kMarksY);
  }

  /// A small picture to press, in the line of marks; they count from the right.
  kit::ButtonWidget AddTool(std::string name, int place) const {
    // Place 0 is centred at 254 + 460 - 40 = 674 and place 1 at 578. A step of 96 leaves 8 between
    // two tools of 88.
    auto tool = kit::Child(card_, std::move(name)).Size(88);
    return kit::Pressable(
        tool.CentreAt(kit::kLeft, kTextX + kTextWidth - 40 - 96 * place, kMarksY));
  }

  kit::ButtonWidget AddPlay() const {
    return Alone(kit::PrimaryButton(card_).WithIcon(kit::icon::kPlay).Named("Play"));
  }
  kit::ButtonWidget AddAd(const char* key) const { return Alone(AdPill(key)); }
  kit::ButtonWidget AddVip() const {
    return Alone(kit::QuietButton(card_, "VIP").WithIcon(kit::icon::kLock));
  }

  /// The two ways to unlock, one above the other: an ad and diamonds.
  std::pair<kit::ButtonWidget, kit::ButtonWidget> AddAdAndPrice() const {
    auto buy = kit::QuietButton(card_).WithPrice(kit::icon::kDiamond).Named("Buy");
    // The centres are 106 apart and each button is 90 high, which leaves a gap of 16 between them.
    return {AdPill("Free").Size(236, 90).At(kit::kRight, kActionInset, 53),
            buy.Size(236, 90).At(kit::kRight, kActionInset, -53)};
  }

 private:
  // Puts a card's single action at half height by the right edge, in the small size.
  static kit::ButtonWidget Alone(kit::ButtonWidget button) {
    return button.Small().At(kit::kRight, kActionInset, 0);
  }

  /// Its caption is as large as the pill allows, and not of the size tuned for its key.
  kit::ButtonWidget AdPill(const char* key) const {
    auto button = kit::AdButton(card_, key);
    LocalizationTextV2::Bind(*button.Label(), key);
    return button;
  }

  void AddTitle() const {
    // The view clips the title, which is a child that can move within it. AutoRollText gets both,
    // the view as the window and the title as what rolls.
    auto view = kit::Child(card_, "TitleView").Size(kTextWidth, 68).At(kit::kLeft, kTextX, 52);
    auto title = kit::Label(view.Masked(), {}, 48).Named("Title").OneLine().At(kit::kLeft);
    // A long title keeps its size and runs past the view, where shrinking it to fit would leave
    // nothing to roll.
    title->SetShrinkToFit(false);
    button_.nameText = title;
    button_.autoRollText = view.Add<AutoRollText>();
    button_.autoRollText->view = view;
    button_.autoRollText->text = title;
    // A child of the title, centred 32 past its right end, so it follows titles of different
    // lengths. The other mark below belongs to the card and stays at 254 - 30 = 224.
    button_.dymaicDifficultyImage = kit::Icon(title, "home_flame", 44).CentreAt(kit::kRight, 32, 2);
    button_.difficultyImage =
        kit::Icon(card_, "home_flame", 44).CentreAt(kit::kLeft, kTextX - 30, 80);
    // Starts in the state of a title at rest. The roll actions set in StageButtonUI::OnSpawn swap
    // the two marks from then on.
    button_.difficultyImage->SetEnabled(false);
  }

  StageButtonUI& button_;
  kit::Place card_;
};

// The favourite takes place 0 of the tools, so a caller that adds a tool of its own has to start
// at place 1.
void FurnishPlayable(PlayableStageButton& button, const Card& card) {
  button.playButton = card.AddPlay();
  button.collectButton = card.AddTool("Favourite", 0);
  button.collectImage = kit::Icon(button.collectButton->Owner(), "", 46);
}

/// Starts the line of marks with the stage's diamonds, and gives that line.
kit::Widget<LayoutGroup> FurnishLocked(LockedStageButton& button, const Card& card) {
  card.AddPreview();
  auto marks = card.AddMarks("Marks", 32);
  button.maxDiamondText = kit::Amount(marks, kit::icon::kDiamond, {}, 32, kit::kMuted).Label();
  return marks;
}

void Furnish(StageButtonUnlockedUI& button, const Card& card) {
  card.AddPreview();
  FurnishPlayable(button, card);
  button.stageIDText = card.AddSerialNumber();
  // Both lines are built at the same spot. UpdateProgressAndCrownUIAndCup shows one and hides the
  // other each time a stage is bound.
  button.crownsParentNode = card.AddMarks("Crowns", 16);
  button.cupParentNode = card.AddMarks("Cups", 16);
  // Both lines get crownMaxNum icons, whose sprites FillMarks chooses later from the number won.
  for (int i = 0; i < Stage::crownMaxNum; ++i) {
    button.crownImageArray.push_back(kit::Icon(button.crownsParentNode, "", 48));
    button.cupImageArray.push_back(kit::Icon(button.cupParentNode, "", 48));
  }
  button.rank = card.AddTool("Rank", 1);
  kit::Icon(button.rank->Owner(), kit::icon::kRank, 46, kit::kMuted);
}

void Furnish(StageButtonDIY& button, const Card& card) {
  FurnishPlayable(button, card);
  // Written once here, and it lasts because StageButtonUI::InitUI leaves the author's text alone
  // for a DIY stage.
  kit::Words("own_music_author").ShowIn(*button.authorText);
  button.delectButton = card.AddTool("Delete", 1);
  kit::Icon(button.delectButton->Owner(), kit::icon::kTrash, 46, kit::kMuted);
}

void Furnish(StageButtonUnlockByCrownUI& button, const Card& card) {
  // A row within the line of marks keeps the lock, the hint and the crown 10 apart as one item,
  // while the line spaces its own items by 32.
  auto need = kit::Row(FurnishLocked(button, card), 10);
  kit::Icon(need, kit::icon::kLock, 32, kit::kGold);
  auto hint = kit::Label(need, {}, 32, kit::kGold).OneLine();
  kit::Icon(need, kit::icon::kCrown, 36);
  button.localizationTextV2 = LocalizationTextV2::Bind(*hint, "crowns_needed");
  button.unlockNeedCrownText = hint.GetObject().Get<LocalizationOverrideExpandText>();
  button.stageIDText = card.AddSerialNumber();
  button.tryButton = card.AddAd("Try");
}

void Furnish(StageButtonUnlockByDiamondUI& button, const Card& card) {
  FurnishLocked(button, card);
  button.musicId = card.AddSerialNumber();
  const auto [ad, buy] = card.AddAdAndPrice();
  button.tryButton = ad;
  button.buyButton = buy;
  button.pricesText = buy.Price();
}

void Furnish(StageButtonUnlockByAD& button, const Card& card) {
  FurnishLocked(button, card);
  button.unlockWithADButton = card.AddAd("Free");
}

void Furnish(StageButtonUnlockByVIPUI& button, const Card& card) {
  FurnishLocked(button, card);
  button.subscriptionButton = card.AddVip();
}

void Furnish(StageButtonUnlockBySnow& button, const Card& card) {
  auto count = kit::Amount(FurnishLocked(button, card), kit::icon::kSnowflake, {}, 32);
  button.Count = count;
  button.snowcount = count.Label();
  // Both arrangements are built at the right edge: this lone pill centred at height 0, and the ad
  // and price pair at 53 and -53. Which of them shows is not settled here.
  auto tryOnce = card.AddAd("Try");
  button.unlockWithADButton = tryOnce;
  button.Trytext = tryOnce.Label();
  const auto [ad, buy] = card.AddAdAndPrice();
  button.adButton = ad;
  button.buyButton = buy;
  button.diamondcount = buy.Price();
}

// The Card is a temporary that lives until Furnish returns, so Furnish may use it but must not
// keep a reference to it. A kind without an overload of its own, such as
// StageButtonUnlockByCrownUIHot, is furnished through its base class.
template <class Kind, Look look = Look::Plain>
void Build(Object& root) {
  auto& button = root.Add<Kind>();
  Furnish(button, Card(button, look));
}

// One kind can stand under several names that differ in look alone. The unlocked button has a
// plain, a VIP and a hot entry, and of these just the hot one sets `rec`.
const RegisteredTemplate kStageButtons[] = {
    {"pfb_StageButtonUnlocked", Build<StageButtonUnlockedUI>},
    {"pfb_StageButtonUnlockedVIP", Build<StageButtonUnlockedUI, Look::Vip>},
    {"pfb_StageButtonUnlockedHot", Build<StageButtonUnlockedUI, Look::Hot>},
    {"pfb_StageButtonUnlockByCrown", Build<StageButtonUnlockByCrownUI>},
    {"pfb_StageButtonUnlockByCrownHot", Build<StageButtonUnlockByCrownUIHot, Look::Hot>},
    {"pfb_StageButtonUnlcokByDiamond", Build<StageButtonUnlockByDiamondUI>},
    {"pfb_StageButtonUnlcokByDiamondHot", Build<StageButtonUnlockByDiamondUI, Look::Hot>},
    {"pfb_StageButtonUnlcokByAD", Build<StageButtonUnlockByAD>},
    {"pfb_StageButtonUnlcokByADHot", Build<StageButtonUnlockByAD, Look::Hot>},
    {"pfb_StageButtonUnlcokByVIP", Build<StageButtonUnlockByVIPUI, Look::Vip>},
    {"pfb_StageButtonUnlcokBySnow", Build<StageButtonUnlockBySnow>},
    {"pfb_StageButtonDIY", Build<StageButtonDIY>},
};

}  // namespace
}  // namespace game
