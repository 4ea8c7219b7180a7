#pragma once

#include <cstdint>
#include <fstream>

#include "engine/base/signal.h"
#include "platform/sdk/sdk.h"

namespace platform {

/// Keeps what an SDK would send in a file, a line of JSON to an event. A full file becomes the
/// ".old" one, so the two never hold more than twice the cap.
class LocalSdk final : public Sdk {
 public:
  static constexpr int64_t kMostBytes = 256 << 10;

  explicit LocalSdk(engine::Path path) : path_(std::move(path)) {}

  void Start(const std::string& key, const EventParams& details) override;
  bool Started() const override { return started_; }
  void Send(const std::string& name, const EventParams& params) override;

  engine::Signal<const std::string&, const EventParams&> onSend;

 private:
  void Append(const std::string& name, const EventParams& params);
  void OpenFile();

  engine::Path path_;
  std::ofstream file_;
  bool started_ = false;
};

}  // namespace platform
