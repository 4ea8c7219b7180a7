/*
 * Opens the chooser for one stage and turns the picked map type and the endless switch into a
 * stage start. Show stores the stage, the trigger and the hearts taken, which StartDIYPlay and
 * Leave use later, so it has to run first. The three setters go through Select, which keeps the
 * type, its analytics name and the highlighted frame in step. Each way back goes through Leave,
 * which returns the hearts, while a start keeps them spent.
 */
#include "game/stage_ui/diy_choose_map_panel.h"

#include "game/core/scene_names.h"
#include "game/core/shortcuts.h"
#include "game/core/ui_manager.h"
#include "game/data/player_data.h"
#include "game/economy/festival/buy_gift_panel.h"
#include "game/economy/festival/daily_task_panel.h"
#include "game/localization/simple_localization.h"
#include "game/services/push_event_button.h"
#include "game/stage/stage_types.h"
#include "game/stage_ui/widgets.h"

namespace game {

void DIYChooseMapPanel::OnCreate() {
  PlayerData& player = Profile();
  const bool endless = player.DefaultEndless() == 1;
  // Starting with endless on counts as one switch-on. The counter is then above zero, so
  // OnEndlessToggleChange will not open the hint for this player.
  if (endless) player.SetEndlessToggle(player.EndlessToggle() + 1);
  // A notification here would run OnEndlessToggleChange, which would count the same switch-on a
  // second time.
  endlessMode->SetOnWithoutNotify(endless);
}

void DIYChooseMapPanel::Show(int id, const std::string& trigger, bool showToggleEndless,
                             bool showMix, bool isDiy, int heartsTaken, bool difficulty) {
  // These fields come before the reports, because ReportStage sends stageID.
  stageID = id;
  clipRequsetTrigger = trigger;
  diy = isDiy;
  useHeart = heartsTaken;
  Game().ChangeBGColor(id);

  const bool switchedOff = Profile().ChooseMode() == 0;
  if (switchedOff && diy) ReportType(PushEventType::show_mapchoose);
  if (switchedOff && !diy) ReportStage(PushEventType::show_normalchoose);

  Game().CloseHomePanel();
  Panels().mDailyTaskPanel->Hide();
  Panels().mBuyGiftPanel->Hide();
  Owner().SetActive(true);

  ShowSong(id, *cover, *songName);
  difficultyNode->SetActive(difficulty);
  endlessHintPanel->SetActive(false);
  diyTipsPanel->SetActive(diy);
  mixSprite->Owner().Parent()->SetActive(showMix);
  endlessMode->Owner().Parent()->SetActive(showToggleEndless);
  const bool inMenu = Scenes::ActiveName() == kMenuScene;
  menuClose->SetActive(inMenu);
  stageClose->SetActive(!inMenu);

  // With the chooser switched off, a game stage takes Mix where it is offered and Line otherwise,
  // then starts through the same method as a tap. StartDIYPlay hides the panel again, and the item
  // panel is still closed after it.
  const bool startAtOnce = switchedOff && !diy;
  // Each opening falls back to Line, so a type picked for an earlier stage does not carry over.
  SetLine();
  if (startAtOnce && showMix) SetMix();
  if (startAtOnce) StartDIYPlay();
  Game().ClosePlayerItemPanel();
}

void DIYChooseMapPanel::SetLine() { Select(LoadType::Line, *lineSprite); }

void DIYChooseMapPanel::SetSnake() { Select(LoadType::Snake, *SnakeSprite); }

void DIYChooseMapPanel::SetMix() { Select(LoadType::Mix, *mixSprite); }

// The selected frame is found by identity, not by type, so option must be the very image that one
// of the three handles holds. That frame is set to 281 and the other two to 261.
void DIYChooseMapPanel::Select(LoadType chosen, const Image& option) {
  type = chosen;
  pushtype = ToString(chosen);
  for (const Handle<Image>& frame : {lineSprite, SnakeSprite, mixSprite}) {
    const bool selected = frame == &option;
    frame->sprite = Game().GetSprite(selected ? "Select" : "Noselect");
    frame->GetRect().SetSize(Vec2(selected ? 281 : 261));
  }
}

void DIYChooseMapPanel::StartDIYPlay() {
  // A diy play runs in Normal mode even if the switch is on.
  const bool endless = !diy && endlessMode->IsOn();
  if (diy) {
    ReportType(PushEventType::map_startbtn);
    ReportType(PushEventType::click_mapchoose_start);
    if (!Game().CheckStageFileExist(stageID, type)) {
      // Returning here leaves the panel open, so the player can pick another type.
      return Game().ShowMessagePanel(SimpleLocalization::GetTextFixArabic("mp3Originaldel"), false,
                                     true, 3);
    }
  } else {
    // The page and the endless hint both have a Play button that ends up here. Whether the hint is
    // open tells which one was tapped.
    PushEventButton::PushEvent(
        endlessHintPanel->ActiveSelf() ? PushEventType::click_endlessdetail_start
                                       : PushEventType::click_normalchoose_start,
        {{"sid", std::to_string(stageID)}, {"endless", endless ? "1" : "0"}, {"type", pushtype}});
  }
  // The panel is hidden without Leave, so useHeart is not paid back. The next Show overwrites it.
  Owner().SetActive(false);
  Game().Menu2StageScene(stageID, clipRequsetTrigger, type,
                         endless ? GameMode::Endless : GameMode::Normal, diy, false);
}

void DIYChooseMapPanel::OnEndlessToggleChange(bool on) {
  if (!on) return;
  PlayerData& player = Profile();
  // The hint belongs to the first switch-on only: at 0 it opens and the counter becomes 1, and the
  // next switch-on finds 1 and skips it. Switching off changes nothing.
  if (player.EndlessToggle() == 0) {
    endlessHintPanel->SetActive(true);
    ReportStage(PushEventType::show_endlessdetail);
  }
  player.SetEndlessToggle(player.EndlessToggle() + 1);
}

// Closes the hint only. The switch stays on, so a start from the page is still endless.
void DIYChooseMapPanel::CloseEndlessDetail() {
  endlessHintPanel->SetActive(false);
  ReportStage(PushEventType::click_endlessdetail_back);
}

void DIYChooseMapPanel::Leave() {
  // The exchange zeroes useHeart while passing on its old value, so a second Leave cannot return
  // the same hearts. With 2 taken, the first call gives back 2 and the next skips this line.
  if (useHeart != 0) Game().EnergyUP(std::exchange(useHeart, 0));
  Game().useEnergyPlay = false;
  // Show tinted the background for the offered stage; this goes back to the colour of the last
  // song.
  Game().ChangeBGColor(Game().GetLastMusicID());
  Owner().SetActive(false);
}

// Brings back the home and item panels that Show closed. The daily task and gift panels stay
// hidden.
void DIYChooseMapPanel::BackToPanel() {
  diy ? PushEventButton::PushEvent(PushEventType::click_mapchoose_back)
      : ReportStage(PushEventType::click_normalchoose_back);
  Leave();
  Game().OpenPanelCloseClipPanel();
  Game().ShowHomePanel();
  Game().ShowPlayerItemPanel();
}

void DIYChooseMapPanel::Stage2Menu() {
  ReportStage(PushEventType::click_normalchoose_back);
  Leave();
  Game().Stage2MenuScene();
}

void DIYChooseMapPanel::ReportStage(EventNames::PushEventType event) const {
  PushEventButton::PushEvent(event, {{"sid", std::to_string(stageID)}});
}

void DIYChooseMapPanel::ReportType(EventNames::PushEventType event) const {
  PushEventButton::PushEvent(event, {{"type", pushtype}});
}

namespace {

using Panel = DIYChooseMapPanel;

/// The picture's sprite and the label's key share a name.
Handle<Image> BuildOption(Panel& panel, kit::Node row, const char* name, const char* key,
                          void (Panel::*select)()) {
  auto option = kit::Child(row, name).Size(296, 380);
  // The frame must stay a direct child of the option, because Show hides the whole Mix option
  // through the parent of mixSprite.
  auto frame = kit::Picture(option, "Noselect").Named("Frame").At(0, 45);
  kit::Picture(frame, key);
  kit::Label(option, key).OneLine().Size(290, 64).At(kit::kBottom, 0, 8);
  kit::Pressable(option).OnClick(panel, select);
  // Select changes the sprite and size of the frame, so the frame is handed back and not the
  // option around it.
  return frame;
}

void BuildEndless(Panel& panel, kit::Node parent) {
  auto card = kit::Card(parent).Named("Endless").Size(936, 160).At(0, -360);
  kit::Icon(card, kit::icon::kInfinity, 84, kit::kGold).At(kit::kLeft, 44);
  kit::Label(card, "chooser_endless", kit::kHeading).AlignLeft().OneLine().Fill({160, 20, 200, 20});
  // Show hides the whole card through the parent of the switch, so the switch has to sit directly
  // in the card.
  panel.endlessMode =
      kit::Switch(card).At(kit::kRight, -44).OnChange(panel, &Panel::OnEndlessToggleChange);
}

void BuildEndlessHint(Panel& panel, kit::Node parent) {
  panel.endlessHintPanel = kit::Group(parent, "EndlessHint").Hidden();
  auto dialog = kit::Dialog(panel.endlessHintPanel, "chooser_endless", kit::order::kPopUp);
  dialog.Hero(kit::icon::kCup);
  dialog.Body("chooser_endless_hint");
  dialog.PrimaryButton("Play").OnClick(panel, &Panel::StartDIYPlay);
  dialog.CloseButton().OnClick(panel, &Panel::CloseEndlessDetail);
}

void BuildChooser(Object& root) {
  auto& panel = root.Add<Panel>();
  auto page = kit::Page(root, "chooser_title").Hidden();
  // Both ways out are built, and Show displays just one: the back button in the menu scene, the
  // close button elsewhere.
  panel.menuClose = kit::BackButton(page).OnClick(panel, &Panel::BackToPanel);
  panel.stageClose = kit::CloseButton(page).OnClick(panel, &Panel::Stage2Menu);

  panel.cover = kit::Disc(page, "", 340).At(0, 560);
  panel.difficultyNode = kit::Badge(page, "chooser_hard", kit::kRose, kit::kOnPrimary).At(0, 400);
  panel.songName = kit::Label(page, {}, 60).OneLine().Size(940, 84).At(0, 300);

  auto options = kit::Row(page).Named("Options").At(0, -10);
  panel.lineSprite = BuildOption(panel, options, "Line", "chooser_line", &Panel::SetLine);
  panel.SnakeSprite = BuildOption(panel, options, "Snake", "chooser_snake", &Panel::SetSnake);
  panel.mixSprite = BuildOption(panel, options, "Mix", "chooser_mix", &Panel::SetMix);

  BuildEndless(panel, page);
  // The tip takes the place of the endless card, at -380 against -360. A Show call with both isDiy
  // and showToggleEndless would draw one over the other.
  panel.diyTipsPanel =
      kit::Label(page, "chooser_diy_tip", kit::kBody, kit::kMuted).Size(880, 200).At(0, -380);
  kit::PrimaryButton(page, "Play")
      .Named("StartPlay")
      .WithIcon(kit::icon::kPlay)
      .Large()
      .At(0, -680)
      .OnClick(panel, &Panel::StartDIYPlay);
  BuildEndlessHint(panel, page);
}

const RegisteredTemplate kChooser("pfb_DIYChooseMapPanel", BuildChooser);

}  // namespace

}  // namespace game
