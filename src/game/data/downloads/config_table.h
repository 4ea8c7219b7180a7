#pragma once

#include "game/prelude.h"

#include "game/services/event_names.h"
#include "platform/cloud/cloud_backend.h"

namespace game {

/// Whether a downloaded table is another version than the local one. Only the first lines count.
bool IsOtherVersion(std::string_view downloaded, std::string_view local);

/// A table that is packaged with the game, and replaced by the cloud's when that is another
/// version.
struct ConfigTable {
  using Event = std::optional<EventNames::PushEventType>;

  /// What analytics are told of its download. An event that is left out is not sent.
  struct Reports {
    /// With "r": "0" for no download, "1" for one in time and "2" for a late one.
    Event outcome;
    bool outcomeOfFailures = true;
    /// With the reason in "r".
    Event failure;
    Event timeOut;
    std::string timeOutText;
    std::string lateNoAddressText = "超时 无法拉取到了下载地址";
  };

  /// The newest text that passes `check`. None when there is no readable copy on this machine.
  /// `host` runs the saving, and a download that comes too late for this run.
  Async<std::optional<std::string>> Load(Component& host, platform::CloudFileStore* cloud) const;

  std::string fileName;
  std::function<Result<>(const std::string& text)> check;
  Reports reports;
  /// Waits for the cloud, and takes what it has whatever the version.
  bool testMode = false;
  /// The packaged table to use when no copy of this one will do.
  std::string standIn;
};

}  // namespace game
