#include "platform/cloud/static_cloud.h"

#include <cctype>

namespace platform {

using namespace engine;

namespace {

constexpr const char* kRemoteConfiguration = "remote_config.json";
constexpr int64_t kMostConfigurationBytes = 1 << 20;

std::string EscapedPath(std::string_view path) {
  constexpr std::string_view kPlain = "/-._~";
  std::string escaped;
  for (const unsigned char c : path) {
    if ((c < 128 && std::isalnum(c)) || kPlain.find(c) != std::string_view::npos) {
      escaped += c;
    } else {
      escaped += fmt::format("%{:02X}", c);
    }
  }
  return escaped;
}

}  // namespace

std::string FolderUrl(const Path& folder) {
  return "file://" + EscapedPath(absolute(folder).string());
}

StaticCloud::StaticCloud(std::string rootUrl, std::shared_ptr<Network> network)
    : rootUrl_(std::move(rootUrl)), network_(std::move(network)) {
  if (!rootUrl_.ends_with('/')) rootUrl_ += '/';
}

// A server that is down now may be back for the next download, so nothing is ruled out for the run.
Request<> StaticCloud::CheckDependencies() { return Request<>(Result<>()); }

Request<std::string> StaticCloud::FetchRemoteConfiguration() {
  return Bytes(kRemoteConfiguration, kMostConfigurationBytes);
}

// Static files are the same for everyone, so the server is told nothing.
void StaticCloud::SignInAnonymously() { onUserChanged("anonymous"); }

Request<std::string> StaticCloud::DownloadAddress(const std::string& path) {
  return network_->Probe(UrlOf(path));
}

Request<std::string> StaticCloud::Bytes(const std::string& path, int64_t maxBytes) {
  return network_->Fetch(UrlOf(path), maxBytes);
}

std::string StaticCloud::UrlOf(const std::string& path) const {
  return rootUrl_ + EscapedPath(path);
}

}  // namespace platform
