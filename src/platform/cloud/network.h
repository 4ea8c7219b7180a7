#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/request.h"

namespace platform {

enum class Reachability { None, Carrier, LocalArea };

/// Takes a download as it arrives, on the download's thread. A failure ends the download.
class DownloadSink {
 public:
  virtual ~DownloadSink() = default;

  /// Called once, first. The data starts `offset` bytes into the file: where it was asked to, or at
  /// 0 when the server can only send all of it.
  virtual engine::Result<> ReceiveContentLength(int64_t offset, std::optional<int64_t> length) = 0;
  virtual engine::Result<> ReceiveData(std::string_view block) = 0;
  /// Every announced byte has arrived.
  virtual engine::Result<> CompleteContent() = 0;
  /// The file has no such offset, so what was received earlier is not the start of it.
  virtual void RangeRefused() = 0;
};

/// Downloads. None of these waits.
class Network {
 public:
  virtual ~Network() = default;

  virtual Reachability Reach() const = 0;
  bool Online() const { return Reach() != Reachability::None; }

  /// Gives `url` back once the server has said that the file is there.
  virtual Request<std::string> Probe(const std::string& url) = 0;
  /// The whole file; fails when it is larger than `maxBytes`.
  virtual Request<std::string> Fetch(const std::string& url, int64_t maxBytes) = 0;
  /// Streams the file from `offset` on.
  virtual Request<> Download(const std::string& url, int64_t offset,
                             std::shared_ptr<DownloadSink> sink) = 0;
};

}  // namespace platform
