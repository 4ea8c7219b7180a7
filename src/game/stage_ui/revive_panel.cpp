/*
 * Offers a revive for an item, an ad or diamonds while a countdown runs, and gives way to the
 * game-over panel when the offer is skipped or time runs out. Enabling the panel restarts the
 * clock and hides the skip and small buttons; the first running Update brings them back and starts
 * the small one's slide. The `stop` flag freezes the clock and also mutes the five buttons, so
 * Pause, ContinuePlay and RePlay decide both at once. The builders at the end lay out the widgets
 * and fill the handles that the panel uses unchecked.
 */
#include "game/stage_ui/revive_panel.h"

#include "game/ads/ads_event.h"
#include "game/ads/ads_manager.h"
#include "game/core/shortcuts.h"
#include "game/data/app_const.h"
#include "game/data/player_data.h"
#include "game/localization/localization_overrides.h"
#include "game/localization/localization_text_v2.h"
#include "game/services/push_event_button.h"
#include "game/stage_ui/widgets.h"

namespace game {
namespace {

constexpr int kDefaultWaitSeconds = 6;
// Both are local to the "Slide" node, which sits at -484. The button thus starts 225.19 to the
// right of its resting place and ends at 0.
constexpr float kSlideFromX = 709.19f;
constexpr float kSlideToX = 484;

int WaitSecondsAllowed() { return Profile().ReviveWaitTime0425(); }

}  // namespace

void RevivePanel::OnCreate() {
  // A stored 0 would close the panel on its first update, and it is the divisor of the ring's fill
  // in Update.
  if (WaitSecondsAllowed() == 0) {
    Profile().SetReviveWaitTime0425(kDefaultWaitSeconds);
  }
  // While the countdown is held a revive is already under way, and must not be paid for again.
  const auto bind = [this](Button& button, void (RevivePanel::*action)()) {
    button.onClick.Add(*this, [this, action] {
      if (!stop) (this->*action)();
    });
  };
  bind(*continueButton, &RevivePanel::OnClickItem);
  bind(*continueButtonSmall, &RevivePanel::OnClickItem);
  bind(*continueByRewardButton, &RevivePanel::OnClickAd);
  bind(*continueByDiamondButton, &RevivePanel::OnClickDiamond);
  bind(*skipButton, &RevivePanel::OnClickSkip);
}

void RevivePanel::OnEnable() {
  RePlay();
  skipButton->Owner().SetActive(false);
  continueButtonSmall->Owner().SetActive(false);
  playSmallContinueAnim = false;
}

void RevivePanel::RePlay() {
  stop = false;
  timeCount = WaitSecondsAllowed();
}

void RevivePanel::Update() {
  // A playing ad holds the clock as well, without touching `stop`, so the time runs on by itself
  // when the ad ends.
  if (stop || AdsManager::Instance().playing) return;
  timeCount -= Time::Delta();
  if (timeCount < 0) {
    Owner().SetActive(false);
    return Game().ShowGameOverPanel();
  }
  progressImage->fillAmount = timeCount / WaitSecondsAllowed();
  // The cast drops the fraction: 5.9 shows as 5, and the last second shows as 0.
  timeCountText->SetText(std::to_string(static_cast<int>(timeCount)));

  if (playSmallContinueAnim) {
    timeCount4SmallContinueAnim += Time::Delta();
    // The button is still placed in the frame that clears the flag, so the last step of the slide
    // is drawn.
    playSmallContinueAnim = timeCount4SmallContinueAnim < smallContinueAnimTime;
    PlaceSmallButton();
  }
  // A hidden skip button marks the first running frame since OnEnable. The small button is put at
  // its starting x before it is shown, or it would flash where the last slide left it.
  if (!skipButton->Owner().ActiveSelf()) {
    timeCount4SmallContinueAnim = 0;
    playSmallContinueAnim = true;
    PlaceSmallButton();
    continueButtonSmall->Owner().SetActive(showSmallContinueButton);
    skipButton->Owner().SetActive(true);
  }
}

void RevivePanel::PlaceSmallButton() {
  Object& button = continueButtonSmall->Owner();
  const float x = Lerp(kSlideFromX, kSlideToX, timeCount4SmallContinueAnim / smallContinueAnimTime);
  button.SetLocalPosition(Vec2(x, button.LocalPosition().y));
}

// The attempt is reported whether or not the game accepts it; the revive event goes out only after
// a success.
void RevivePanel::OnClickItem() {
  const bool revived = Game().OnClickReviveAtRevivePanel();
  if (revived) ReportRevive("coin");
  ReportAttempt("CoinRevive", revived);
}

void RevivePanel::OnClickAd() {
  // Relies on the AdsEvent that BuildButtons puts on this button. The ad's outcome is not known
  // here, so nothing is reported.
  continueByRewardButton->Owner().Get<AdsEvent>()->ShowReward_GameOverPanel_FreeRevive();
}

void RevivePanel::OnClickDiamond() {
  if (Game().OnClickReviveAtRevivePanelWithDiamond()) ReportRevive("diamond");
  ReportAttempt("DiamondRevive", true);
}

// Leaves by the same two steps as a countdown that has run out, then reports the whole seconds
// that were left.
void RevivePanel::OnClickSkip() {
  Owner().SetActive(false);
  Game().ShowGameOverPanel();
  PushEventButton::PushEvent(PushEventType::click_206_back, {{"tc", SecondsLeft()}});
}

std::string RevivePanel::SecondsLeft() const { return std::to_string(static_cast<int>(timeCount)); }

void RevivePanel::ReportRevive(const char* payment) const {
  PushEventButton::PushEvent(PushEventType::Revive, {{"sid", std::to_string(Game().NowStageID)},
                                                     {"rt", payment},
                                                     {"wt", std::to_string(WaitSecondsAllowed())},
                                                     {"tc", SecondsLeft()}});
}

void RevivePanel::ReportAttempt(const char* event, bool accepted) const {
  PushEventButton::PushEvent(event, {{"p", "206"},
                                     {"a", accepted ? "1" : "0"},
                                     {"id", std::to_string(Game().NowStageID)},
                                     {"wt", std::to_string(WaitSecondsAllowed())},
                                     {"tc", SecondsLeft()}});
}

void ReviveBtnKeyTest::OnEnable() {
  const std::string& key = Profile().ADReviveBtnKey();
  // The setting is read at each enabling, so a new key shows the next time the button appears; an
  // unchanged one costs no refresh.
  if (key == overrideText->key) return;
  overrideText->key = key;
  textV2->Refresh();
}

void RevivePurchaseButton::OnCreate() {
  Owner().Get<Button>()->onClick.Add(*this, [] { Game().ShowBuyRevivePanel(); });
}

namespace {

void BuildCountdown(RevivePanel& panel, kit::Node parent) {
  auto clock = kit::Child(parent, "Countdown").Size(400).At(0, 320);
  kit::Glow(clock, kit::kMint.WithAlpha(0.3f), 900);
  kit::Panel(clock, kit::kWellStyle).Fill(14);
  kit::ProgressRing(clock, 400, kit::kGlass);
  // The first ring stays as the track; only this one has its fill driven by Update.
  panel.progressImage = kit::ProgressRing(clock, 400);
  panel.timeCountText = kit::Label(clock, {}, 200).Named("Seconds").Size(280);
}

void BuildButtons(RevivePanel& panel, kit::Node parent) {
  // The three main buttons get the same size and place, so just one should be visible at a time.
  // The ad button is the one not hidden here.
  const auto main = [](kit::ButtonWidget button, const char* name) {
    return button.Named(name).Size(680, 160).At(0, -100);
  };
  auto ad = main(kit::AdButton(parent, "Continue"), "ContinueByRewardButton");
  ad.Add<AdsEvent>(AdButton::AD206_520);
  auto& wording = ad.Label().Add<ReviveBtnKeyTest>();
  // OnEnable uses both handles unchecked, so the label must carry both localization components.
  wording.overrideText = wording.Owner().Get<LocalizationOverrideExpandText>();
  wording.textV2 = wording.Owner().Get<LocalizationTextV2>();
  panel.continueByRewardButton = ad;

  panel.continueByDiamondButton =
      main(kit::PrimaryButton(parent, "Continue"), "ContinueByDiamondButton")
          .WithPrice(kit::icon::kDiamond, kit::Literal(std::to_string(AppConst::ReviveDiamond)))
          .Hidden();
  panel.continueButton = main(kit::PrimaryButton(parent, "Revive"), "ContinueButton").Hidden();

  // The slide ends in the middle of the screen.
  auto slide = kit::Child(parent, "Slide").At(-kSlideToX, -285);
  auto small = kit::QuietButton(slide, "Revive")
                   .Named("ContinueButtonSmall")
                   .WithPrice(kit::icon::kRevive, kit::Literal("1"))
                   .Size(600, 128);
  small.Add<kit::Appear>(1.f, 0.6f);
  panel.continueButtonSmall = small;
  // The gap above it is where a toast comes up.
  panel.skipButton =
      kit::TextButton(parent, "revive_give_up").Named("SkipButton").At(0, -620).WithBackKey();
}

void BuildRevivePanel(Object& root) {
  auto& panel = root.Add<RevivePanel>();
  auto screen = kit::Screen(root, kReviveOrder).Hidden();
  kit::Backdrop(screen, 320).Solid().Add<kit::Appear>(1.f, 0.3f);
  auto body = kit::Group(screen, "Body");
  body.Add<kit::Appear>();
  auto progress = kit::Row(body).At(0, 56);
  kit::Label(progress, "pause_progress", kit::kBody, kit::kMuted);
  panel.progressText = kit::Label(progress, {}, kit::kHeading).Named("Progress");
  BuildCountdown(panel, body);
  panel.hintText = kit::Label(body, {}, 60).Named("Hint").Size(920, 240).At(0, 680);
  BuildButtons(panel, body);
}

const RegisteredTemplate kRevivePanel("pfb_StagePanelRevivePanel", BuildRevivePanel);

}  // namespace

}  // namespace game
