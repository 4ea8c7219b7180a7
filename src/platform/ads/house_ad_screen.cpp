/*
 * Runs the house ad as a timed screen and builds that screen from code. Open resets the clock and
 * shows the controls of one kind of ad; Update then counts until the time is up, unless a button
 * calls Dismiss first. Both ways lead through End, which hides the screen and reports true for a
 * full run and false for a dismissal.
 */
#include "platform/ads/house_ad_screen.h"

namespace platform {

using namespace engine;

void HouseAdScreen::Open(bool rewarded, std::function<void(bool)> onEnd) {
  onEnd_ = std::move(onEnd);
  elapsed_ = 0;
  rewardedPart->SetActive(rewarded);
  interstitialPart->SetActive(!rewarded);
  Owner().SetActive(true);

  // Without its clip the ad is only a countdown, and the player still gets the reward.
  if (video->IsPrepared() || video->Prepare("house_ad")) video->Stop();
  picture->sprite = video->Picture();
  ShowTime();
}

void HouseAdScreen::Update() {
  // The countdown stands still as well, so time spent paused doesn't count towards the reward.
  if (paused_) return video->Pause();
  video->Play();
  elapsed_ += Time::Delta();
  if (elapsed_ >= kSeconds) return End(true);
  ShowTime();
}

void HouseAdScreen::ShowTime() {
  const float left = kSeconds - elapsed_;
  ring->fillAmount = left / kSeconds;
  // Rounded up: with 4.2 s left the text is 5 and the ring 0.84 full. Update ends the ad before a
  // 0 could show.
  secondsLeft->SetText(std::to_string(static_cast<int>(std::ceil(left))));
}

void HouseAdScreen::End(bool watched) {
  Owner().SetActive(false);
  // The callback is taken out before it runs, so a second End finds nothing to call, and the
  // callback itself may open the next ad.
  if (onEnd_) std::exchange(onEnd_, {})(watched);
}

namespace {

void BuildCaption(kit::Node parent, const char* key) {
  auto strip = kit::Panel(parent, {.fill = kit::kInk.WithAlpha(0.85f)}).BottomStrip(150);
  kit::Label(strip, key).Fill({kit::kMargin, 12});
}

void BuildHouseAd(Object& root) {
  auto& ad = root.Add<HouseAdScreen>();
  ad.video = root.Add<VideoPlayer>();
  // Above the panel that waits for it.
  auto screen = kit::Screen(root, kit::order::kAd + 10).Hidden();
  screen.Add<kit::Appear>(1.f);
  kit::Panel(screen, {.fill = kit::kInk}).Fill().Solid();
  ad.picture = kit::Picture(screen, "").Named("Clip").Fill();

  auto clock = kit::Panel(screen, kit::kWellStyle).Size(112).At(kit::kTopLeft, 36, -40);
  ad.ring = kit::ProgressRing(clock, 112);
  ad.secondsLeft = kit::Label(clock, {}, kit::kHeading).Named("Seconds");
  kit::Badge(screen, "ad_mark", kit::kWell, kit::kText).At(kit::kTopLeft, 172, -66);

  auto rewarded = kit::Group(screen, "Rewarded");
  ad.rewardedPart = rewarded;
  kit::QuietButton(rewarded, "ad_skip")
      .Named("Skip")
      .Size(300, 104)
      .At(kit::kTopRight, -36, -44)
      .WithBackKey()
      .OnClick(ad, &HouseAdScreen::Dismiss);
  BuildCaption(rewarded, "ad_watch_to_end");

  auto interstitial = kit::Group(screen, "Interstitial");
  ad.interstitialPart = interstitial;
  kit::CloseButton(interstitial).OnClick(ad, &HouseAdScreen::Dismiss);
  BuildCaption(interstitial, "ad_tagline");
}

// HouseAds instantiates the screen by this name.
const RegisteredTemplate kHouseAd("pfb_HouseAd", BuildHouseAd);

}  // namespace

}  // namespace platform
