#pragma once

#include <optional>
#include <string>

#include "game/ads/cross_promotion/ad_link_config.h"
#include "game/prelude.h"

namespace game {

class AdLinkPanel;

/// Fetches the cross-promotion's configuration and videos, and opens its home panel once a day.
/// It shows nothing until `InitConfig` has run, which no screen starts at present.
class AdLinkHelper final : public Component {
 public:
  static inline Handle<AdLinkHelper> instance;

  /// Both say whether the home panel is showing.
  bool StartShow() { return ShowAdVideo(); }
  bool ShowAdVideo();
  /// The home panel has not been shown today.
  bool CheckShowAd() const;
  /// The cached video of that name, if it is there and this install gets the promotion.
  std::optional<Path> PromotedVideo(const std::string& fileName) const;
  void SaveFileBinary(std::string_view data, const std::string& fileName) const;

  Task InitConfig();
  /// Opens the panel with the result screen's video, as soon as the configuration is there.
  Task _StartShow();

  /// Opens the panel as soon as the videos are prepared.
  bool IsTestShow = false;
  /// Links that carry a secret token: never log them. A developer setting picks the second.
  std::string configUrl;
  std::string alternativeConfigUrl;
  AdLinkConfig mConfig;
  Handle<AdLinkPanel> mShowPanel;
  bool mIsInit = false;

 private:
  void OnCreate() override { instance = this; }
  void DrawAudience() const;
  Task _CheckPrepared();
  Task Download(std::string url, std::string fileName);
  void OpenPanel(const Path& video, std::function<void()> onClose);
};

}  // namespace game
