/*
 * Fetches the promotion's settings, decides whether this install takes part, caches the videos and
 * opens the panel. `InitConfig` comes first: it fills `mConfig`, stores the audience draw and
 * raises `mIsInit`, without which `PromotedVideo` returns nothing and `_StartShow` keeps waiting.
 * The draw and the last day shown are stored outside this component.
 */
#include "game/ads/cross_promotion/ad_link_helper.h"

#include "game/ads/cross_promotion/ad_link_views.h"
#include "game/core/shortcuts.h"
#include "game/data/player_data.h"
#include "game/services/push_event_button.h"
#include "platform/services.h"

namespace game {
namespace {

constexpr const char* kDayShownKey = "ad_link_day_show";
// 64 << 10 is 65,536 bytes, and 32 << 20 below is 33,554,432.
constexpr int64_t kMaxConfigBytes = 64 << 10;
constexpr int64_t kMaxVideoBytes = 32 << 20;

Path CacheFile(const std::string& name) {
  return platform::Services::Current().dataFolder / "adlink" / name;
}

bool InAudience() { return Profile().OpenADSDK() == "1"; }

// Takes the address by value, so the coroutine has its own copy during the frames it waits.
Async<Result<std::string>> Fetch(std::string url, int64_t maxBytes) {
  const auto request = platform::Services::Current().network->Fetch(url, maxBytes);
  while (!request.Done()) co_await NextFrame();
  co_return std::move(request.Outcome());
}

}  // namespace

Task AdLinkHelper::InitConfig() {
  if (Profile().TADSDKConfig() == 1) configUrl = alternativeConfigUrl;
  const Result<std::string> text = co_await Fetch(configUrl, kMaxConfigBytes);
  // A failed fetch or parse leaves `mIsInit` false, so the promotion stays off unless `InitConfig`
  // is run again.
  if (!text) co_return;
  Result<AdLinkConfig> config = ParseAdLinkConfig(*text);
  if (!config) {
    Log::Info("Parse AdLinkConfig Error {}", config.Reason());
    co_return;
  }
  mConfig = *std::move(config);
  DrawAudience();
  // Raised before the downloads, so a video cached by an earlier run can be used while another is
  // still loading.
  mIsInit = true;
  co_await _CheckPrepared();
  if (IsTestShow) ShowAdVideo();
}

void AdLinkHelper::DrawAudience() const {
  PlayerData& player = Profile();
  if (mConfig.ShouldOpen != 0) return player.SetOpenADSDK("1");
  // An earlier draw stands, so an install does not change sides at each launch. `ShouldOpen` is
  // tested first and overrides even a stored "0".
  if (!player.OpenADSDK().empty()) return;
  // With `openRandom` at 30, draws of 0 to 29 are in; at 0 nobody is.
  const bool drawn = Random::Range(0, 100) < mConfig.openRandom;
  player.SetOpenADSDK(drawn ? "1" : "0");
  PushEventButton::PushEvent(PushEventType::lock_type, {{"OpenADSDK", drawn ? "Open" : "Close"}});
}

// With neither video cached, this run fetches `sourceName`, and a later run that finds it fetches
// `sourceHomeName`.
Task AdLinkHelper::_CheckPrepared() {
  // At most one download in a run.
  if (!FileExists(CacheFile(mConfig.sourceName))) {
    co_await Download(mConfig.sourceUrl, mConfig.sourceName);
  } else if (!FileExists(CacheFile(mConfig.sourceHomeName))) {
    co_await Download(mConfig.sourceHomeUrl, mConfig.sourceHomeName);
  }
}

Task AdLinkHelper::Download(std::string url, std::string fileName) {
  const Result<std::string> video = co_await Fetch(url, kMaxVideoBytes);
  if (video) SaveFileBinary(*video, fileName);
}

void AdLinkHelper::SaveFileBinary(std::string_view data, const std::string& fileName) const {
  // Checked here as well as in the parser, since this method is public and the name becomes part
  // of a path.
  if (!IsPlainFileName(fileName)) return;
  // The file then stays missing, and the next run tries again.
  if (const Result<> saved = WriteFile(CacheFile(fileName), data); !saved) {
    Log::Warning("{}", saved.Reason());
  }
}

bool AdLinkHelper::CheckShowAd() const {
  return platform::Services::Current().store->GetInt(kDayShownKey) != DateTime::Now().DayOfYear();
}

std::optional<Path> AdLinkHelper::PromotedVideo(const std::string& fileName) const {
  if (!mIsInit || !InAudience() || !FileExists(CacheFile(fileName))) return std::nullopt;
  return CacheFile(fileName);
}

bool AdLinkHelper::ShowAdVideo() {
  const std::optional<Path> video = PromotedVideo(mConfig.sourceHomeName);
  if (!video || !CheckShowAd() || mConfig.openInHome <= 0) return false;
  if (!mShowPanel) OpenPanel(*video, [] { Game().isShowAdPanel = false; });
  return true;
}

Task AdLinkHelper::_StartShow() {
  while (!mIsInit) co_await NextFrame();
  const Path video = CacheFile(mConfig.sourceName);
  if (!FileExists(video)) co_await Download(mConfig.sourceUrl, mConfig.sourceName);
  // A test show skips the daily limit and `openInHome`, but still needs an install in the
  // audience.
  const bool due = (CheckShowAd() && mConfig.openInHome > 0) || (IsTestShow && InAudience());
  if (due && !mShowPanel) OpenPanel(video, {});
}

void AdLinkHelper::OpenPanel(const Path& video, std::function<void()> onClose) {
  mShowPanel = Instantiate<AdLinkPanel>("pfb_AdLinkPanel");
  mShowPanel->StartShow(mConfig, video, std::move(onClose));
  // The day is marked on opening, not on closing, so a panel cut short still uses up today's
  // showing.
  platform::Services::Current().store->SetInt(kDayShownKey, DateTime::Now().DayOfYear());
}

}  // namespace game
