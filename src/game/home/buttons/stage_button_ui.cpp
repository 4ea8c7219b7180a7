/*
 * Binds a reusable button to one stage row after another and runs its song preview. OnSpawn
 * attaches handlers that outlast a binding, InitUI fills the widgets from a row, Update turns the
 * cover and shows loading, and OnRecyle lets the row go. The button and its row element point at
 * each other, and while the button has no element, clicks, updates and cover events pass it by.
 * InitStaticMember has to run before OnSpawn and InitUI, which read the shared sprites.
 */
#include "game/home/buttons/stage_button_ui.h"

#include "game/core/events/event_const.h"
#include "game/core/events/event_handler.h"
#include "game/core/shortcuts.h"
#include "game/core/ui/auto_roll_text.h"
#include "game/data/player_data.h"
#include "game/localization/simple_localization.h"
#include "game/services/push_event_button.h"

namespace game {
namespace {

/// Known in China by a name of its own.
constexpr int kForgetMeNotStageID = 113;
/// Has a Thai title in every language.
constexpr int kThaiTitleStageID = 161;

}  // namespace

void StageButtonUI::InitStaticMember() {
  // The exchange returns the old flag while setting it, so the first call goes on and later ones
  // return here.
  if (std::exchange(staticInited, true)) return;
  const Facade& game = Game();
  pauseSprite = game.GetSprite("icon_home_player02");
  playSprite = game.GetSprite("icon_home_player");
  gotCrownSprite = game.GetSprite("icon_list_crown_hover");
  normalCrownSprite = game.GetSprite("icon_list_crown_normal");
  gotCupSprite = game.GetSprite("spr_jiangbei");
  normalCupSprite = game.GetSprite("spr_icon_jiangb");
  collectSprite = game.GetSprite("spr_icon_collect");
  normalCollectSprite = game.GetSprite("spr_icon_collect_normal");
  defaultStageSprite = game.GetStageSprite("spr_Stage_-1");
}

void StageButtonUI::OnSpawn() {
  // What a stage without a cover shows, which readying the page puts in the atlas.
  musicImage->sprite = defaultStageSprite;
  const auto placeBadge = [this](bool rolling) {
    difficultyImage->SetEnabled(rolling);
    dymaicDifficultyImage->SetEnabled(!rolling);
  };
  // The first action is bound to `false` and shows the mark after the title; the second is bound
  // to `true` and shows the fixed one.
  autoRollText->AddRollAction(std::bind_front(placeBadge, false),
                              std::bind_front(placeBadge, true));
  // A cover can arrive after the button has moved on to another row, so the id is checked against
  // the stage bound at that moment.
  EventHandler::RegisterEvent(EventConst::OnStageImageLoaded, *this, [this](int id) {
    if (Shows(id)) musicImage->sprite = BoundStage().stageimage;
  });
  if (tryListenButton)
    OnBoundClick(*tryListenButton, [this](Stage& stage) { TryListen(stage.id); });
}

void StageButtonUI::OnBoundClick(Button& button, std::function<void(Stage&)> action) {
  // The stage is looked up at the click and not captured, so one handler serves each row that the
  // button is bound to in turn.
  button.onClick.Add(*this, [this, action] {
    if (_inited()) action(BoundStage());
  });
}

void StageButtonUI::InitUI(StageElement& newStage, Object& parent, Vec2 pos,
                           const std::string& panel) {
  Facade& game = Game();
  const Stage& stage = *newStage.stage;
  panelName = panel;
  // Both directions of the link are set here, and OnRecyle undoes both.
  myStageElement = newStage;
  newStage.stageButtonUI = this;

  musicImage->sprite = stage.stageimage ? stage.stageimage : defaultStageSprite;
  // Asked for after the binding and the default sprite are in place, so even a cover that came at
  // once would pass Shows and not be overwritten.
  if (!stage.stageimage) game.TryLoadStageImage(stage.id);
  ShowTitle(stage);
  // A DIY stage has no author, and its button has words of its own there.
  if (stage.unlockType != Stage::UnlockType::DIY) authorText->SetText(stage.author);
  ShowFestival(stage.festival);
  ChangePlayStateUI(game.NowTryListenerBGMID() == stage.id &&
                    game.GetClipByStageID(stage.id, false));
  // ChangePlayStateUI leaves the angle alone while playing or on a button without a preview, so
  // the turn left from the previous row is cleared here.
  musicImage->Owner().SetLocalAngle(0);

  if (Owner().Parent() != &parent) Owner().SetParent(&parent, false);
  Owner().SetLocalPosition(pos);
}

void StageButtonUI::ShowTitle(const Stage& stage) {
  const SimpleLocalization& localization = SimpleLocalization::Instance();
  const bool chineseName = stage.id == kForgetMeNotStageID &&
                           localization.Language() == SystemLanguage::ChineseSimplified;
  const bool thai = stage.id == kThaiTitleStageID;
  nameText->SetText(chineseName ? "勿忘草" : stage.stageName);
  nameText->SetFont(localization.FirstFont(thai ? SimpleLocalization::kThaiFont
                                                : SimpleLocalization::kEnglishFont));
  nameText->SetFontSize(thai ? 40 : 48);
  // This switches the objects, while the roll actions switch the images on them. A mark therefore
  // shows when the stage is hard and its place also suits the title's state.
  difficultyImage->Owner().SetActive(stage.difficulty);
  dymaicDifficultyImage->Owner().SetActive(stage.difficulty);
}

void StageButtonUI::ShowSerialNumber(Text& label, const std::string& number) {
  label.SetText(number);
  // Hides the label's parent, so the label must sit on a plate that holds nothing else worth
  // keeping.
  label.Owner().Parent()->SetActive(!number.empty());
}

void StageButtonUI::PrepareGlyphs(std::string_view titles, std::string_view authors) const {
  for (const Text* label : Owner().GetAllInChildren<Text>()) {
    Loop::PrepareGlyphs(*label, label == nameText.Get()     ? titles
                                : label == authorText.Get() ? authors
                                                            : "0123456789");
  }
}

void StageButtonUI::OnRecyle() {
  // The row's pointer is cleared through the handle, so this must come before the handle itself is
  // dropped. An unbound button skips it.
  if (myStageElement) myStageElement->stageButtonUI = nullptr;
  myStageElement = nullptr;
}

void StageButtonUI::ChangePlayStateUI(bool nowPlaying) {
  if (!tryListenButton) return;
  playing = nowPlaying;
  playStateImage->sprite = playing ? pauseSprite : playSprite;
  if (!playing) musicImage->Owner().SetLocalAngle(0);
}

void StageButtonUI::Update() {
  if (!_inited() || !tryListenButton) return;
  // At -20 degrees a second, a frame of 0.05 seconds turns the cover by -1 degree.
  if (playing) musicImage->Owner().Rotate(Time::Delta() * rotateSpeed);
  const Stage& stage = BoundStage();
  // A stage that is loading but is not the current preview shows no ring.
  const bool loading = stage.isLoading && stage.id == Game().NowTryListenerBGMID();
  // The ring empties as the download goes on: a progress of 0.25 leaves 0.75 of it.
  if (loading) loadingImage->fillAmount = 1 - stage.loadingProgress;
  if (loadingCanvas->Enabled() != loading) loadingCanvas->SetEnabled(loading);
}

void StageButtonUI::TryListen(int id) {
  Game().ChangeBGMPlayState(id, false);
  PushEventButton::PushEvent(rec ? PushEventType::Rec_TL : PushEventType::TL,
                             {{"sid", std::to_string(id)},
                              {"unlocked", std::to_string(Profile().GetStageUnlocked(id))},
                              {"local", Game().GetClipByStageID(id, false) ? "1" : "0"}});
}

void ReportPlay(int stageID, const std::string& panelName, bool rec) {
  const std::string id = std::to_string(stageID);
  const std::string language = LanguageName(SimpleLocalization::Instance().Language());
  PushEventButton::PushEvent(rec ? PushEventType::Rec_Play : PushEventType::NewPlay,
                             {{"sid", id}, {"p", panelName}, {"sid_lan", id + "_" + language}});
  // Both ends count, so stage 205 also sends "NewPlay_205", while the -1 of DIY stages sends the
  // general event alone.
  if (201 <= stageID && stageID <= 211) PushEventButton::PushEvent("NewPlay_" + id);
}

}  // namespace game
