/*
 * Brings up the desktop's implementations of the platform services and publishes them in the
 * shared Services::Current(). Start resolves the settings, locks the data folder and opens the
 * store before Install creates the rest, so a failure on the way leaves the shared services
 * untouched. From then on AfterFrame delivers due notifications and commits the store, until the
 * destructor takes a checkpoint and empties the shared record.
 */
#include "app/desktop_services.h"

#include "app/xdg.h"
#include "engine/loop/loop.h"
#include "engine/window/desktop.h"
#include "platform/ads/house_ads.h"
#include "platform/cloud/curl_network.h"
#include "platform/cloud/static_cloud.h"
#include "platform/device/desktop_device.h"
#include "platform/game_services/folder_game_services.h"
#include "platform/music/music_folder.h"
#include "platform/notifications/desktop_notifications.h"
#include "platform/offers/offer_sheet.h"
#include "platform/sdk/local_crash_reporter.h"
#include "platform/sdk/local_sdk.h"
#include "platform/store/folder_lock.h"
#include "platform/store/sqlite_store.h"

namespace app {

using namespace engine;
using namespace platform;

namespace {

std::shared_ptr<LocalSdk> MakeSdk(const Settings& settings, const std::string& name) {
  // Each name has a file of its own, so the SDKs' events stay apart: "analytics" goes to
  // Events/analytics.jsonl in the data folder.
  return std::make_shared<LocalSdk>(settings.data / "Events" / (name + ".jsonl"));
}

std::shared_ptr<Device> MakeDevice(const Settings& settings) {
  // A language in the settings wins over the locale. A contained run gets an empty list of
  // application folders, which keeps it away from the user's desktop entries.
  return std::make_shared<DesktopDevice>(
      settings.language.empty() ? LanguageOfLocale(Desktop::Locale()) : settings.language,
      settings.contained ? std::vector<Path>() : xdg::ApplicationFolders());
}

}  // namespace

Result<std::unique_ptr<DesktopServices>> DesktopServices::Start(const Settings& settings) {
  const Result<Settings> resolved = Resolved(settings);
  if (!resolved) return Failure{resolved.Reason()};
  auto services = std::make_unique<DesktopServices>();
  if (const Result<> opened = services->OpenStore(*resolved); !opened) {
    return Failure{opened.Reason()};
  }
  services->Install(*resolved);
  return services;
}

DesktopServices::DesktopServices() = default;

DesktopServices::~DesktopServices() {
  // Without a store, Start failed before Install, so there is nothing of this object's to clear
  // from the shared services.
  if (!store_) return;
  store_->Checkpoint();
  Services::Current() = {};
}

void DesktopServices::SetReachability(Reachability reachability) {
  // Start hands out an object only after Install has run, so the network exists by now.
  network_->SetReach(reachability);
}

Result<> DesktopServices::OpenStore(const Settings& settings) {
  auto lock = FolderLock::Take(settings.data);
  if (!lock) return Failure{lock.Reason()};
  // `lock_` is declared before `store_` and so is destroyed after it: the folder stays locked
  // until this object has released the store. Keep that order of the members.
  lock_ = std::move(*lock);

  auto store = SqliteStore::Open(settings.data);
  if (!store) return Failure{store.Reason()};
  store_ = std::move(*store);
  // An empty setting leaves whatever the store already holds under this key.
  if (!settings.festivalEnd.empty()) store_->Set("FestivalEndTime", settings.festivalEnd);
  return {};
}

void DesktopServices::Install(const Settings& settings) {
  network_ = std::make_shared<CurlNetwork>(settings.cloud);
  notifications_ = std::make_shared<DesktopNotifications>(!settings.contained);
  const auto analytics = MakeSdk(settings, "analytics");
  // Only this SDK feeds `onEvent`; what the other four LocalSdk objects receive does not reach it.
  analytics->onSend.Add(
      *this, [this](const std::string& name, const EventParams& params) { onEvent(name, params); });

  Services& services = Services::Current();
  services.dataFolder = settings.data;
  services.addresses = settings.addresses;
  services.keys = settings.keys;
  services.store = store_;
  // The cloud below shares this very network, so SetReachability acts on the one that it uses too.
  services.network = network_;
  services.cloud = std::make_shared<StaticCloud>(settings.cloud, network_);
  services.gameServices = std::make_shared<FolderGameServices>(settings.services);
  services.notifications = notifications_;
  services.device = MakeDevice(settings);
  services.music = std::make_shared<MusicFolder>(settings.music);
  services.offers = std::make_shared<OfferSheet>(store_);
  services.ads = std::make_shared<HouseAds>();
  services.analytics = analytics;
  services.cloudAnalytics = MakeSdk(settings, "cloud_analytics");
  services.attribution = MakeSdk(settings, "attribution");
  services.installAttribution = MakeSdk(settings, "install_attribution");
  services.social = MakeSdk(settings, "social");
  services.crashReporter = std::make_shared<LocalCrashReporter>();

  // Registered last, because AfterFrame uses the notifications and the store without checking
  // them.
  Loop::afterFrame.Add(*this, &DesktopServices::AfterFrame);
}

void DesktopServices::AfterFrame() {
  notifications_->DeliverDue();
  store_->Commit();
}

}  // namespace app
