#pragma once

#include <string>
#include <string_view>

#include "game/prelude.h"

namespace game {

/// Whether and where to promote another app, and with which videos.
struct AdLinkConfig {
  int openInHome = 0;
  int openInResult = 0;
  /// The percentage of installs that get the promotion, unless `ShouldOpen` gives it to all.
  int openRandom = 0;
  int ShouldOpen = 0;
  std::string appUrl;
  std::string appId;
  std::string sourceUrl;
  std::string sourceName;
  std::string sourceHomeUrl;
  std::string sourceHomeName;
};

/// Refuses a file name that could leave the cache folder, and any address but http(s).
Result<AdLinkConfig> ParseAdLinkConfig(std::string_view json);

}  // namespace game
