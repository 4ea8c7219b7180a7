#pragma once

#include <memory>

#include "engine/base/files.h"
#include "platform/cloud/cloud_backend.h"
#include "platform/cloud/network.h"

namespace platform {

/// The "file:" address of a folder.
std::string FolderUrl(const engine::Path& folder);

/// A cloud backend that is nothing but files: any static web server, or a folder.
class StaticCloud final : public CloudBackend, private CloudFileStore {
 public:
  StaticCloud(std::string rootUrl, std::shared_ptr<Network> network);

  Request<> CheckDependencies() override;
  CloudFileStore& Files() override { return *this; }
  Request<std::string> FetchRemoteConfiguration() override;
  void SignInAnonymously() override;

 private:
  Request<std::string> DownloadAddress(const std::string& path) override;
  Request<std::string> Bytes(const std::string& path, int64_t maxBytes) override;
  std::string UrlOf(const std::string& path) const;

  std::string rootUrl_;
  std::shared_ptr<Network> network_;
};

}  // namespace platform
