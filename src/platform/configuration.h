#pragma once

#include <string>

namespace platform {

/// The outside pages and services that the game points to. Each is empty until it is configured.
struct Addresses {
  std::string storePage;
  /// A short form of the store page's address, for invitations.
  std::string shortLink;
  std::string privacyPolicy;
  std::string termsOfService;
  std::string subscriptionInfo;
  /// The three community pages.
  std::string chatRoom;
  std::string communityPage;
  std::string socialPage;
  /// The id of that social network's own application.
  std::string socialApp;
  /// Answers with the caller's country, as JSON.
  std::string geolocation;
  /// The three time services, in the order in which they are asked.
  std::string worldTime;
  std::string sysTime;
  std::string timestamp;
};

/// What identifies the game to each SDK. Secrets: they are never logged.
struct ApplicationKeys {
  std::string ads;
  std::string analytics;
  std::string attribution;
  std::string installAttribution;
  std::string crashReporting;
};

}  // namespace platform
