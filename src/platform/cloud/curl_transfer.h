#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

#include "engine/base/result.h"

namespace platform {

/// One request through libcurl, for a worker thread to run.
class CurlTransfer {
 public:
  using Receiver = std::function<engine::Result<>(std::string_view block)>;

  /// Once, before any other thread makes a transfer.
  static void InitLibrary();

  /// `protocols` is a list such as "http,https". A redirect can only lead to the web.
  CurlTransfer(const std::string& url, const std::string& protocols);

  void HeadersOnly();
  void StartAt(int64_t offset);

  /// Hands the body to `receiver` as it comes. An error status is a failure, and its body is not
  /// handed on. Returns at once when asked to stop.
  engine::Result<> Run(std::stop_token stop, Receiver receiver);

  /// These tell of the response, from the first block on. A local file has status 0.
  long Status() const;
  std::optional<int64_t> ContentLength() const;
  std::string Header(const char* name) const;
  bool RangeRefused() const;

 private:
  static size_t OnData(char* data, size_t, size_t count, void* self);

  std::unique_ptr<void, void (*)(void*)> easy_;
  Receiver receiver_;
  engine::Result<> received_;
  int code_ = 0;
};

}  // namespace platform
