/*
 * Covers a load with the song's title, a progress text and, on request, two tips, and offers a way
 * out after five seconds. Show resets what an earlier load left behind, so it comes before the
 * other calls: the progress text builds on the caption stored there, and ShowTips draws from the
 * tips hidden there. Update counts the time and reveals the quit button, unless HideQuitButton has
 * ruled that out.
 */
#include "game/stage_ui/load_stage_panel.h"

#include "game/core/shortcuts.h"
#include "game/data/stage_color_config.h"
#include "game/localization/simple_localization.h"
#include "game/services/push_event_button.h"
#include "game/stage_ui/widgets.h"

namespace game {
namespace {

constexpr float kQuitAfterSeconds = 5;
constexpr float kSongAloneY = 200;
constexpr float kSongOverTipsY = 500;
// The two slots lie 365 apart and a tip card is 300 high, which leaves a gap of 65.
constexpr Vec2 tipsPosition[] = {{0, 328}, {0, -37}};

}  // namespace

void LoadStagePanel::Show(bool isDiy, int id) {
  diy = isDiy;
  stageID = id;
  if (!diy) {
    PushEventButton::PushEvent(PushEventType::show_normalloading, {{"sid", std::to_string(id)}});
  }
  // Zero stands for the caption without a number. A first report of 0 percent therefore changes
  // nothing, and the plain caption stays until the progress moves.
  cahceProgress = 0;
  cahcetext = SimpleLocalization::GetTextFixArabic("Loading...");
  loadingText->SetText(cahcetext);

  quitButton->SetActive(false);
  cancellable_ = true;
  timeCount4CancelLoadButton = 0;
  tipsLabel->SetActive(false);
  for (const Handle<Object>& tip : tips) tip->SetActive(false);

  ShowSong(id, *cover, *songName);
  const StageColorConfig::Data& theme =
      Assets::Load<StageColorConfig>("StageColorConfig")->At(Game().GetSceneStartColor(id));
  sky->ground = theme.background;
  sky->light = theme.light;
  // ShowTips may have moved the song up to 500 during an earlier load.
  song->SetLocalPosition(Vec2(0, kSongAloneY));
  Owner().SetActive(true);
}

void LoadStagePanel::Update() {
  timeCount4CancelLoadButton += Time::Delta();
  // Once the time is up this shows the button again on each frame. Hiding the button alone would
  // not last, so HideQuitButton clears cancellable_ as well.
  if (cancellable_ && timeCount4CancelLoadButton > kQuitAfterSeconds) ShowQuitButton();
}

void LoadStagePanel::HideQuitButton() {
  cancellable_ = false;
  quitButton->SetActive(false);
}

void LoadStagePanel::UpdateLoadingProgressText(int progress) {
  // Stores the new value and compares the old one in a single step. Reports of 40, 40 and 41 set
  // the text twice.
  if (std::exchange(cahceProgress, progress) == progress) return;
  loadingText->SetText(fmt::format("{} {}%", cahcetext, progress));
}

void LoadStagePanel::ShowTips() {
  // Works on a copy, so that tips keeps all the cards for the next Show.
  std::vector<Handle<Object>> hidden = tips;
  std::erase_if(hidden, [](const Handle<Object>& tip) { return tip->ActiveSelf(); });
  for (const Vec2 position : tipsPosition) {
    // Picking needs at least one card. If fewer cards than slots are hidden, the remaining slots
    // stay empty.
    if (hidden.empty()) break;
    const auto tip = hidden.begin() + Random::Range(0, static_cast<int>(hidden.size()));
    (*tip)->SetLocalPosition(position);
    (*tip)->SetActive(true);
    // Taking the card off the list keeps it from filling both slots. This comes last because
    // erasing invalidates the iterator.
    hidden.erase(tip);
  }
  tipsLabel->SetActive(true);
  song->SetLocalPosition(Vec2(0, kSongOverTipsY));
}

// Only reports the tap. The cancelling is done by CancelLoad, which is added to the same button
// after this handler.
void LoadStagePanel::OnClickQuitButton() {
  PushEventButton::PushEvent(PushEventType::Back,
                             {{"p", fmt::format("load_{}", Game().loadingStageID)}});
  // A diy load sends no show_normalloading in Show, so it sends no matching back event here.
  if (diy) return;
  PushEventButton::PushEvent(PushEventType::click_normalloading_back,
                             {{"sid", std::to_string(stageID)}});
}

void LoadStagePanel::CancelLoad() { Game().CancelLoad(); }

namespace {

struct Tip {
  const char* key;
  std::string_view icon;
};

constexpr Tip kTips[] = {{"loading_tip_listen", kit::icon::kHeadphones},
                         {"loading_tip_crowns", kit::icon::kCrown},
                         {"loading_tip_delay", kit::icon::kGear},
                         {"loading_tip_heart", kit::icon::kHeart},
                         {"loading_tip_diamonds", kit::icon::kDiamond}};

void BuildSong(LoadStagePanel& panel, kit::Node parent) {
  auto song = kit::Child(parent, "Song");
  panel.song = song;
  auto record = kit::Picture(song, "home_record").Size(460);
  record.Add<kit::Spin>(-40.f);
  panel.cover = kit::Disc(record, "", 310);
  panel.songName = kit::Label(song, {}, kit::kTitle).OneLine().Size(940, 90).At(0, -310);
  panel.loadingText = kit::Label(song, {}, kit::kBody, kit::kText.WithAlpha(0.7f))
                          .Named("Loading")
                          .Size(940, 64)
                          .At(0, -396);
}

void BuildTips(LoadStagePanel& panel, kit::Node parent) {
  auto area = kit::Child(parent, "Tips").At(0, -620);
  panel.tipsLabel = kit::Badge(area, "loading_tips").At(0, 530);
  for (const Tip& tip : kTips) {
    auto card =
        kit::Panel(area, {.fill = kit::kWell, .radius = kit::kCardRadius, .line = kit::kHairline})
            .Named("Tip")
            .Size(936, 300);
    kit::Icon(card, tip.icon, 130).At(kit::kLeft, 52);
    kit::Label(card, tip.key).AlignLeft().Fill({230, 24, 40, 24});
    // The cards are built active and on the same spot. Show hides them one by one before it
    // displays the screen.
    panel.tips.push_back(card);
  }
}

void BuildLoadStagePanel(Object& root) {
  auto& panel = root.Add<LoadStagePanel>();
  auto screen = kit::Screen(root, kit::order::kLoading).Hidden();
  panel.sky = kit::Backdrop(screen, 300).Solid();
  auto body = kit::Group(screen, "Body");
  body.Add<kit::Appear>(0.94f, 0.3f);
  BuildSong(panel, body);
  BuildTips(panel, body);
  panel.quitButton = kit::BackButton(screen)
                         .OnClick(panel, &LoadStagePanel::OnClickQuitButton)
                         .OnClick(panel, &LoadStagePanel::CancelLoad);
}

const RegisteredTemplate kLoadStagePanel("pfb_LoadStagePanel", BuildLoadStagePanel);

}  // namespace

}  // namespace game
