#pragma once

#include <memory>

#include "engine/base/files.h"
#include "platform/ads/ad_mediation.h"
#include "platform/cloud/cloud_backend.h"
#include "platform/cloud/network.h"
#include "platform/configuration.h"
#include "platform/device/device.h"
#include "platform/game_services/game_services.h"
#include "platform/music/music_library.h"
#include "platform/notifications/notifications.h"
#include "platform/offers/offers.h"
#include "platform/sdk/sdk.h"
#include "platform/store/key_value_store.h"

namespace platform {

/// All that the game asks of the world around it. The program fills it in before the first scene.
struct Services {
  static Services& Current();

  /// The one folder that the game writes to.
  engine::Path dataFolder;
  Addresses addresses;
  ApplicationKeys keys;

  std::shared_ptr<KeyValueStore> store;
  std::shared_ptr<Network> network;
  std::shared_ptr<CloudBackend> cloud;
  std::shared_ptr<GameServices> gameServices;
  std::shared_ptr<Notifications> notifications;
  std::shared_ptr<Device> device;
  std::shared_ptr<MusicLibrary> music;
  std::shared_ptr<AdMediation> ads;
  std::shared_ptr<Offers> offers;

  std::shared_ptr<Sdk> analytics;
  std::shared_ptr<Sdk> cloudAnalytics;
  std::shared_ptr<Sdk> attribution;
  std::shared_ptr<Sdk> installAttribution;
  std::shared_ptr<Sdk> social;
  std::shared_ptr<CrashReporter> crashReporter;
};

}  // namespace platform
