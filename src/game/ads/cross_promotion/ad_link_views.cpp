/*
 * Shows a promoted app's looping video in a pop-up panel and in a small view, and sends a tap on
 * either to the app's store page. Each component keeps its own copy of the AdLinkConfig that it
 * was shown with, so later click events name the same app as the show event. Playback goes through
 * PlayIn and analytics through Report, while the builders near the end tie the buttons to the
 * handlers.
 */
#include "game/ads/cross_promotion/ad_link_views.h"

#include "game/ads/cross_promotion/ad_link_helper.h"
#include "game/core/shortcuts.h"
#include "game/services/push_event_button.h"

namespace game {
namespace {

void Report(PushEventType event, const AdLinkConfig& config) {
  PushEventButton::PushEvent(event, {{"AppID", config.appId}, {"ADID", config.sourceHomeName}});
}

void OpenStorePage(PushEventType event, const AdLinkConfig& config) {
  Game().OpenUrl(config.appUrl);
  Report(event, config);
}

bool PlayIn(Image& view, const Path& video) {
  // GetOrAdd reuses the player of an earlier showing, so a view never gathers a second one here.
  auto& player = view.Owner().GetOrAdd<VideoPlayer>();
  // A file that cannot be prepared leaves the view's sprite as it was.
  if (!player.PrepareFile(video)) return false;
  player.loop = true;
  player.Play();
  view.sprite = player.Picture();
  return true;
}

}  // namespace

// The height follows from the width: a frame 720 wide becomes 720 by 900.
void AdLinkPanel::OnCreate() { FrameView->SetSize(Vec2(1, 1.25f) * FrameView->Width()); }

void AdLinkPanel::StartShow(const AdLinkConfig& config, const Path& video,
                            std::function<void()> closeAction) {
  mConfig = config;
  mOnClose = std::move(closeAction);
  PlayIn(*AdRawImage, video);
  Report(PushEventType::show_201_adtransfer, mConfig);
}

void AdLinkPanel::OnClickClose() {
  Report(PushEventType::click_close, mConfig);
  Owner().Destroy();
  // The exchange empties mOnClose before the call, so a second close finds nothing to run.
  if (mOnClose) std::exchange(mOnClose, {})();
}

void AdLinkPanel::OnClickOpen() { OpenStorePage(PushEventType::click_201_adtransfer, mConfig); }

void AdLinkVideo::ShowVideo() {
  const Handle<AdLinkHelper> helper = AdLinkHelper::instance;
  std::optional<Path> video;
  if (helper && helper->mConfig.openInResult > 0) {
    video = helper->PromotedVideo(helper->mConfig.sourceName);
  }
  // `shown` implies a live helper, since `video` is set only inside the branch that checked it;
  // the next line relies on this when it reads helper->mConfig.
  const bool shown = video && PlayIn(*AdRawImage, *video);
  mConfig = shown ? helper->mConfig : AdLinkConfig();
  Owner().SetActive(shown);
  if (shown) Report(PushEventType::show_207_adtransfer, mConfig);
}

void AdLinkVideo::OnClickLink() { OpenStorePage(PushEventType::click_207_adtransfer, mConfig); }

kit::Widget<AdLinkVideo> MakeAdLinkVideo(kit::Node parent) {
  auto picture = kit::Picture(parent, "").Named("AdLinkVideo").Size(180, 240).Hidden();
  picture->radius = 24;
  auto& view = picture.Add<AdLinkVideo>();
  view.AdRawImage = picture;
  kit::Pressable(picture).OnClick(view, &AdLinkVideo::OnClickLink);
  return kit::Widget(view);
}

namespace {

void BuildAdLinkPanel(Object& root) {
  auto& panel = root.Add<AdLinkPanel>();
  auto dialog = kit::Dialog(root, "ad_mark", kit::order::kPopUp);
  auto picture = dialog.Picture("").Size(720);
  picture->radius = kit::kCardRadius;
  panel.AdRawImage = picture;
  panel.FrameView = picture;
  dialog.PrimaryButton("ad_link_open").OnClick(panel, &AdLinkPanel::OnClickOpen);
  dialog.CloseButton().OnClick(panel, &AdLinkPanel::OnClickClose);
}

const RegisteredTemplate kAdLinkPanel("pfb_AdLinkPanel", BuildAdLinkPanel);

}  // namespace

}  // namespace game
