/*
 * Builds the comeback gift of diamonds, hearts and unlocked stages, and pays it out as the panel
 * closes. `Show` fills the cards from the list of stages it is given, and Claim hides the panel
 * before paying through the facade. A card's play button instead asks the facade to close the
 * panel, and then starts its stage. The panel is kept across scenes and starts hidden.
 */
#include "game/economy/rewards/old_user_comeback_panel.h"

#include "game/economy/context.h"
#include "game/economy/widgets/art.h"
#include "game/economy/widgets/stage_cover.h"
#include "game/economy/widgets/takes_turns.h"
#include "game/economy/widgets/widgets.h"
#include "game/home/buttons/stage_button_ui.h"

namespace game {
namespace {

Handle<ComebackPanelUnlockedStageButton> AddStageCard(kit::Node dialog, int index) {
  const auto card = kit::Card(dialog).Named(fmt::format("Stage{}", index)).Height(184).Stretch();
  auto& button = card.Add<ComebackPanelUnlockedStageButton>();
  button.image = kit::Disc(card, {}, 140).At(kit::kLeft, 24);
  button.stageNameText =
      kit::Label(card).Size(410, 58).OneLine().AlignLeft().At(kit::kLeft, 190, 26);
  button.authorText = kit::Note(card).Size(410, 46).OneLine().AlignLeft().At(kit::kLeft, 190, -28);
  button.price = kit::Note(card).Named("Price").At(kit::kTopRight, -28, -4);
  // `OnStart` finds this button by the path "UnLockPanel/PlayButton", so both names have to stay
  // as they are there.
  kit::QuietButton(kit::Group(card, "UnLockPanel"))
      .WithIcon(kit::icon::kPlay)
      .Named("PlayButton")
      .Size(190, 104)
      .At(kit::kRight, -28);
  return button;
}

void BuildComebackPanel(Object& root) {
  using Panel = OldUserComebackPanel;
  auto& panel = root.Add<Panel>();
  root.Add<TakesTurns>();
  const kit::Dialog dialog(root, "Welcome back!");
  dialog.Note("comeback_hint");
  const auto gifts = kit::Row(dialog, 90).Named("Gifts");
  // Returns the gift's column so that the caller can keep it. Only the diamonds' column is kept,
  // as the place their flight starts from.
  const auto addGift = [&](std::string_view picture, int amount, Color light) {
    const auto gift = kit::Column(gifts, 0);
    Prize(gift, picture, 250, light);
    kit::Label(gift, kit::Literal(fmt::format("x{}", amount)), 60);
    return gift;
  };
  panel.diamondTransf = addGift(art::kManyDiamonds, Panel::kDiamonds, kit::kIce);
  addGift(art::kManyHearts, Panel::kHearts, kit::kRose);
  // The cards are made once, and their number bounds the loop in `OldUserComebackPanel::Show`.
  for (int card = 0; card < Panel::kStages; ++card) {
    panel.stage.push_back(AddStageCard(dialog, card));
  }
  // The back key is tied to Claim, so leaving that way pays the gift too.
  dialog.PrimaryButton("Claim").WithBackKey().OnClick(panel, &Panel::ClosePanelAndPlayFlyDiamond);
  Confetti(root);
  root.KeepAcrossScenes();
  root.SetActive(false);
}

const RegisteredTemplate kPanel("pfb_OldUserComeBackPanel", BuildComebackPanel);

}  // namespace

void ComebackPanelUnlockedStageButton::OnStart() {
  Owner()
      .Find("UnLockPanel/PlayButton")
      ->Get<Button>()
      ->onClick.Add(*this, &ComebackPanelUnlockedStageButton::OnClickPlay);
}

void ComebackPanelUnlockedStageButton::Show(int stageID, const std::string& stageName,
                                            const std::string& author, SpriteRef musicImage) {
  id = stageID;
  stageNameText->SetText(stageName);
  authorText->SetText(author);
  // The price text is static and so the same on every card; it is read at each showing, and a
  // later change does not reach a card already shown.
  price->SetText(storePrice);
  Owner().SetActive(true);
  StageCover::Show(*image, id, std::move(musicImage));
}

void ComebackPanelUnlockedStageButton::OnClickPlay() {
  Game().CloseOldComebackPanel();
  Game().OnMenuSceneClickPlay(id, true, PushEventButton::ClipRequsetTrigger::PLAY);
  ReportPlay(id, "oldUserP", false);
}

void OldUserComebackPanel::Show(const std::vector<UnlockStageParam>& param) {
  Owner().SetActive(true);
  // Runs over the cards, not the stages: with two stages, cards 0 and 1 are filled and card 2 is
  // hidden, while a fourth stage would be left out.
  for (size_t i = 0; i < stage.size(); ++i) {
    if (i < param.size()) {
      stage[i]->Show(param[i].id, param[i].stageName, param[i].author, param[i].sprite);
    } else {
      stage[i]->Hide();
    }
  }
  Report(PushEventType::Show_OldUserPanel);
}

void OldUserComebackPanel::ClosePanelAndPlayFlyDiamond() {
  // The active flag guards the payment. The panel is hidden before anything is given, so a second
  // call stops here and cannot pay twice.
  if (!Owner().ActiveSelf()) return;
  Facade& game = Game();
  Owner().SetActive(false);
  game.ShowBlockUIRaycastPanel();
  game.EnergyUP(kHearts);
  game.OnDidGive_FreeDiamonds(diamondTransf, game.PlayerItemPanelDiamondImageTransf(), kDiamonds);
  // The release is queued behind the diamonds' flight, so touches stay blocked until the queue
  // reaches it. Unblocking directly here would let the player tap during the flight.
  game.actionQueue.PushAction(CallAction([] { Game().DisableBlockUIRaycastPanel(); }));
}

}  // namespace game
