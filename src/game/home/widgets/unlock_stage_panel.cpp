/*
 * Builds a pop-up with a fixed set of stage cards and fills it when stages unlock. The template
 * function makes the object tree, stores handles to its parts in the panel and leaves it inactive.
 * Show then fills those cards, decides from the game state whether the panel appears, and ends in
 * Celebrate, which blocks input, waits and sets off the confetti. The community buttons report a
 * click event before they open their page.
 */
#include "game/home/widgets/unlock_stage_panel.h"

#include "game/core/queue/steps.h"
#include "game/core/shortcuts.h"
#include "game/data/player_data.h"
#include "game/economy/unlock/unlock_stage_param.h"
#include "game/economy/widgets/takes_turns.h"
#include "game/home/settings/setting_manager.h"
#include "game/home/widgets/unlocked_stage_button.h"
#include "game/localization/localization_text_v2.h"
#include "game/services/push_event_button.h"
#include "platform/services.h"

namespace game {
namespace {

// Show loops over the cards that were built, so this constant alone sets how many stages can be
// announced at once.
constexpr int kCardCount = 3;
constexpr float kCelebrationDelay = 0.7f;

// The component sits on the card, while the picture, texts and play button go on its face. The
// handles stored here are the ones UnlockedStageButton::Show writes through later, so they must be
// set before a card is shown.
Handle<UnlockedStageButton> AddCard(kit::Node dialog) {
  auto card = kit::Child(dialog, "Stage").Height(200).Stretch();
  auto& button = card.Add<UnlockedStageButton>();
  button.BuildFaces(card, kit::kCardStyle);
  auto face = kit::Group(card, "UnLockPanel");
  button.image = kit::Disc(face, "", 148).At(kit::kLeft, 28);
  button.stageNameText =
      kit::Label(face).AlignLeft().OneLine().Size(400, 60).At(kit::kLeft, 204, 26);
  button.authorText = kit::Note(face).AlignLeft().OneLine().Size(400, 46).At(kit::kLeft, 204, -30);
  kit::PrimaryButton(face)
      .WithIcon(kit::icon::kPlay)
      .Named("PlayButton")
      .Size(180, 104)
      .At(kit::kRight, -32)
      .OnClick(button, &UnlockedStageButton::OnClickPlay);
  return button;
}

void AddCommunityButtons(UnlockStagePanel& panel, kit::Node dialog) {
  auto row = kit::Row(dialog).Named("Community");
  const auto add = [&](std::string name, std::string_view glyph, void (UnlockStagePanel::*open)()) {
    return kit::IconButton(row, glyph, 96).Named(std::move(name)).OnClick(panel, open);
  };
  kit::Note(row, "settings_community");
  panel.kakao = add("ChatRoom", kit::icon::kUser, &UnlockStagePanel::ToKakao);
  panel.line = add("CommunityPage", kit::icon::kGlobe, &UnlockStagePanel::ToLine);
  panel.facebook = add("SocialPage", kit::icon::kShare, &UnlockStagePanel::ToFacebook);
}

// The panel plays two of these together, 36 particles each and so 72 in all; they differ in sprite
// and size range.
Handle<ParticleSystem> AddConfetti(kit::Node dialog, std::string_view sprite, Between size) {
  auto& confetti =
      kit::Child(dialog, "Confetti").CentreAt(kit::kTop, 0, -270).Add<ParticleSystem>();
  confetti.sprite = Sprite::Load(sprite);
  confetti.burst = 36;
  confetti.speed = {500, 1700};
  confetti.drag = 2.2f;
  confetti.gravity = {0, -520};
  confetti.lifetime = {1, 1.8f};
  confetti.size = size;
  confetti.spin = {-240, 240};
  confetti.palette = {kit::kGold, kit::kRose, kit::kIce, kit::kMint};
  return confetti;
}

void BuildUnlockStagePanel(Object& root) {
  auto& panel = root.Add<UnlockStagePanel>();
  root.Add<TakesTurns>();
  const kit::Dialog dialog(root, {}, kit::order::kPopUp);
  panel.unlockpaneltop = dialog.Title();
  dialog.Hero(kit::icon::kCrown, kit::kGold, 200);
  dialog.Note("new_songs_ready");
  for (int i = 0; i < kCardCount; ++i) panel.stage.push_back(AddCard(dialog));
  AddCommunityButtons(panel, dialog);
  panel.closeButton = dialog.CloseButton().OnClick(root, [&root] { root.SetActive(false); });
  panel.psArray = {AddConfetti(dialog, kit::icon::kSparkle, {26, 60}),
                   AddConfetti(dialog, kit::icon::kSoftDot, {16, 34})};
  // The dialog starts hidden and stays so until Show finds a reason to activate it.
  root.SetActive(false);
}

const RegisteredTemplate kUnlockStagePanel("pfb_UnlockStagePanel", BuildUnlockStagePanel);

}  // namespace

void UnlockStagePanel::Show(const std::vector<UnlockStageParam>& param) {
  for (size_t i = 0; i < stage.size(); ++i) {
    // Cards are reused between calls, so the surplus ones must be hidden or they would keep an
    // earlier stage: with two unlocked stages, cards 0 and 1 are filled and card 2 is hidden.
    if (i < param.size()) {
      stage[i]->Show(param[i].id, param[i].stageName, param[i].author, param[i].sprite,
                     param[i].festival);
    } else {
      stage[i]->Hide();
    }
  }
  const bool inStage = Game().gameState == Facade::GameState::Play;
  // During play the pop-up is held back when the unlock is "snow"; elsewhere a MainToppop of 0
  // holds it back. The title follows the same split.
  const bool shown = inStage ? Game().unlock != "snow" : Profile().MainToppop() != 0;
  if (shown) LocalizationTextV2::Bind(*unlockpaneltop, inStage ? "LEVEL UP" : "merry_xmas");
  Owner().SetActive(shown);
  Celebrate();
}

void UnlockStagePanel::Celebrate() {
  Facade& game = Game();
  // Input is blocked at once and released by the queued callback, so the block spans the whole
  // delay. Any new way out of this sequence must release it too.
  game.ShowBlockUIRaycastPanel();
  ActionQueue& queue = game.AddNewActionQueque();
  queue.PushAction(DelayAction(kCelebrationDelay));
  queue.PushAction(*this, CallAction([this, &game] {
    game.PlaySound("Crown", false);
    for (const auto& confetti : psArray) confetti->Play();
    game.DisableBlockUIRaycastPanel();
  }));
}

void UnlockStagePanel::ToKakao() {
  PushEventButton::PushEvent("Click_208_kakao");
  Game().OpenPage(&platform::Addresses::chatRoom);
}

void UnlockStagePanel::ToLine() {
  PushEventButton::PushEvent("Click_208_line");
  Game().OpenPage(&platform::Addresses::communityPage);
}

void UnlockStagePanel::ToFacebook() {
  PushEventButton::PushEvent("Click_208_Facebook");
  SettingManager::ClickToFB();
}

}  // namespace game
