/*
 * Keeps a loaded stage waiting for a tap, with a looping video guide in front when one is due.
 * StartPrepare opens the due videos first; InitGuideLine or InitGuideSnake then shows one and
 * marks it as seen, or leaves the tap hint up. While a guide is open, taps do not start play:
 * CloseGuide has to bring the hint back first. Both guides share one picture, one caption and the
 * `nowGuide` handle, so only one is up at a time.
 */
#include "game/stage_ui/start_by_wait_player_input_panel.h"

#include "game/core/shortcuts.h"
#include "game/data/player_data.h"
#include "game/data/stage.h"
#include "game/localization/simple_localization.h"
#include "game/services/push_event_button.h"
#include "game/stage/stage_manager.h"
#include "game/stage_ui/widgets.h"

namespace game {

void StartByWaitPlayerInputPanel::StartPrepare() {
  // `callPrepare` is never cleared, so the videos are opened at most once per panel.
  if (std::exchange(callPrepare, true)) return;
  const PlayerData& player = Profile();
  if (player.GuideLine() == 0) lineGuide = PrepareGuide("lineGuide", lineClip);
  if (player.GuideSnake() == 0) snakeGuide = PrepareGuide("SnakeGuide", snakeClip);
}

Handle<VideoPlayer> StartByWaitPlayerInputPanel::PrepareGuide(const char* name,
                                                              const std::string& clip) const {
  Object& object = Object::Create(name);
  // The object outlives a scene change, so it has to be destroyed explicitly, as CloseGuide does
  // for the guide on show.
  object.KeepAcrossScenes();
  auto& video = object.Add<VideoPlayer>();
  video.loop = true;
  video.speed = playSpeed;
  if (video.Prepare(clip)) return video;
  // The empty handle returned next tells ShowGuide that there is no guide, so the object has no
  // further use.
  object.Destroy();
  return {};
}

void StartByWaitPlayerInputPanel::InitGuideLine() {
  PlayerData& player = Profile();
  // Marked as seen only if it really came up; after a failed video the guide stays due.
  if (ShowGuide(player.GuideLine() == 0, lineGuide, "guide_line_caption")) player.SetGuideLine(1);
}

void StartByWaitPlayerInputPanel::InitGuideSnake() {
  PlayerData& player = Profile();
  if (ShowGuide(player.GuideSnake() == 0, snakeGuide, "guide_snake_caption")) {
    player.SetGuideSnake(1);
  }
}

bool StartByWaitPlayerInputPanel::ShowGuide(bool due, Handle<VideoPlayer> guide,
                                            const char* caption) {
  // Clears the guide before this one and puts the tap hint up, which is also the state that the
  // early return needs.
  CloseGuide();
  if (!due || !guide) return false;
  guide->Play();
  guideImage->sprite = guide->Picture();
  guideCaption->SetText(SimpleLocalization::GetTextFixArabic(caption));
  nowGuide = guide->Owner();
  guideRoot->SetActive(true);
  ShowTapHint(false);
  return true;
}

void StartByWaitPlayerInputPanel::CloseGuide() {
  if (nowGuide) nowGuide->Destroy();
  // The picture came from the video just destroyed, so the image must let go of it.
  guideImage->sprite = nullptr;
  guideRoot->SetActive(false);
  ShowTapHint(true);
}

void StartByWaitPlayerInputPanel::ShowTapHint(bool show) {
  touchGO->SetActive(show);
  fest_text->SetActive(show && Game().ISFest_Open());
}

void StartByWaitPlayerInputPanel::Show(LoadType loadType) {
  _loadType = loadType;
  Owner().SetActive(true);
}

void StartByWaitPlayerInputPanel::OnPointerClick() {
  PushEventButton::PushEvent(PushEventType::click_taptoplay,
                             {{"endless", StageManager::gameMode == GameMode::Endless ? "1" : "0"},
                              {"type", std::string(ToString(_loadType))},
                              {"mysong", Game().NowStageID < 0 ? "1" : "0"}});
  if (const Stage* stage = Game().Currentstage(); stage && stage->festival == Festival::Christmas) {
    PushEventButton::PushEvent(fmt::format("xmas_play_{}", stage->id));
  }
  // Taps on the guide's own tap area arrive here too. They are reported above but must not start
  // the stage behind the guide.
  if (guideRoot->ActiveSelf()) return;
  Close();
  Game().StartPlay();
}

void StartByWaitPlayerInputPanel::OnClickQuit() {
  Game().callShowInsAD = true;
  // The exchange clears the flag, so the unlock panel opens once for each time `firstPlay` is set.
  if (std::exchange(StageManager::firstPlay, false)) {
    Game().ShowUnlockPanelCallByFirstPlayLitterStar();
  }
  PushEventButton::PushEvent(PushEventType::Back,
                             {{"p", fmt::format("stage_{}", Game().NowStageID)}});
}

namespace {

using Panel = StartByWaitPlayerInputPanel;

void BuildGuide(Panel& panel, kit::Node parent) {
  auto guide = kit::Group(parent, "Guide").Hidden();
  panel.guideRoot = guide;
  kit::Dim(guide, 0.88f);
  kit::TapArea(guide, "GuideArea").OnClick(panel, &Panel::OnPointerClick);
  kit::Title(guide, "guide_title").Size(900, 100).At(0, 790);

  auto frame = kit::Panel(guide, kit::kCardStyle).Size(616, 1083).At(0, 160);
  frame->style.glow = kit::kViolet;
  frame->style.glowSpread = 70;
  auto video = kit::Picture(frame, "").Named("Video").Fill(8);
  // Less by the 8 of the inset, so the picture's corners run parallel to the frame's.
  video->radius = kit::kCardRadius - 8;
  panel.guideImage = video;

  panel.guideCaption = kit::Label(guide, {}, kit::kHeading).Size(920, 170).At(0, -510);
  kit::PrimaryButton(guide, "guide_got_it")
      .Named("CloseGuide")
      .Large()
      .At(0, -730)
      .WithSpace()
      .WithBackKey()
      .OnClick(panel, &Panel::CloseGuide);
}

void BuildStartPanel(Object& root) {
  auto& panel = root.Add<Panel>();
  auto screen = kit::Screen(root, kStartOrder).Hidden();
  screen.Add<kit::Appear>(1.f);
  kit::TapArea(screen).OnClick(panel, &Panel::OnPointerClick);

  auto hint = kit::Group(screen, "TapHint");
  panel.touchGO = hint;
  TappingHand(hint).At(0, -500);
  Prompt(hint, "start_tap_to_play").At(kit::kBottom, 0, 130);
  // A child of the screen, not of the hint, because ShowTapHint switches it by the festival as
  // well.
  panel.fest_text = kit::Badge(screen, "start_festival", kit::kWell, kit::kIce, 38).At(0, 660);

  kit::BackButton(screen).OnClick(panel, &Panel::OnClickQuit).OnClick(panel, [] {
    Game().OnStageSceneClickBackAndNoPlay();
  });
  BuildGuide(panel, screen);
}

const RegisteredTemplate kStartPanel("pfb_StartByWaitPlayerInputPanel", BuildStartPanel);

}  // namespace

}  // namespace game
