#pragma once

#include <cstdint>
#include <string>

#include "engine/base/signal.h"
#include "platform/request.h"

namespace platform {

/// The files that the game downloads, by paths such as "Resources/clips/minuet".
class CloudFileStore {
 public:
  virtual ~CloudFileStore() = default;

  /// The address to download the file from; fails when there is no such file.
  virtual Request<std::string> DownloadAddress(const std::string& path) = 0;
  virtual Request<std::string> Bytes(const std::string& path, int64_t maxBytes) = 0;
};

/// The service behind the game: its files, and the values that change without an update.
class CloudBackend {
 public:
  virtual ~CloudBackend() = default;

  /// Whether the backend can be used at all in this run.
  virtual Request<> CheckDependencies() = 0;
  virtual CloudFileStore& Files() = 0;
  /// A JSON object of the values that the backend defines.
  virtual Request<std::string> FetchRemoteConfiguration() = 0;

  virtual void SignInAnonymously() = 0;
  /// The signed-in user's id; empty for nobody.
  engine::Signal<const std::string&> onUserChanged;
};

}  // namespace platform
