#pragma once

#include "engine/base/clock.h"
#include "platform/cloud/network.h"

namespace platform {

/// Whether an address starts with "http://" or "https://".
bool IsWebAddress(std::string_view url);

/// The network, through libcurl. Each request runs on a thread of its own.
class CurlNetwork final : public Network {
 public:
  /// A cloud on this machine is always within reach. Only a cloud that is a folder lets "file:"
  /// addresses through.
  explicit CurlNetwork(const std::string& cloudUrl);

  Reachability Reach() const override;
  /// Overrides what the interfaces say.
  void SetReach(Reachability reach) { fixedReach_ = reach; }

  Request<std::string> Probe(const std::string& url) override;
  Request<std::string> Fetch(const std::string& url, int64_t maxBytes) override;
  Request<> Download(const std::string& url, int64_t offset,
                     std::shared_ptr<DownloadSink> sink) override;

 private:
  template <class T>
  Request<T> Send(const std::string& url, typename Request<T>::Work work) const;

  std::string protocols_;
  std::optional<Reachability> fixedReach_;
  engine::SteadyClock clock_;
  mutable Reachability lastReach_ = Reachability::None;
  mutable std::optional<double> lastLook_;
};

}  // namespace platform
