#pragma once

#include <functional>

#include "game/ads/cross_promotion/ad_link_config.h"
#include "game/prelude.h"

namespace game {

/// The home screen's pop-up with the promoted app's video.
class AdLinkPanel final : public Component {
 public:
  void StartShow(const AdLinkConfig& config, const Path& video, std::function<void()> closeAction);
  void OnClickClose();
  void OnClickOpen();

  Handle<Image> AdRawImage;
  Handle<RectTransform> FrameView;

 private:
  void OnCreate() override;

  AdLinkConfig mConfig;
  std::function<void()> mOnClose;
};

/// The result screen's small view of the promoted app's video.
class AdLinkVideo final : public Component {
 public:
  /// Hides the view when there is nothing to promote.
  void ShowVideo();
  void OnClickLink();

  Handle<Image> AdRawImage;

 private:
  AdLinkConfig mConfig;
};

/// Makes the result screen's view, hidden and not yet placed.
kit::Widget<AdLinkVideo> MakeAdLinkVideo(kit::Node parent);

}  // namespace game
