#pragma once

#include "engine/base/log.h"
#include "platform/sdk/sdk.h"

namespace platform {

/// Follows the program's own log, and leaves a file behind when the process dies.
class LocalCrashReporter final : public CrashReporter {
 public:
  void Start(const std::string& key) override;
  void CatchCrashes(const engine::Path& folder) override;
  void SetLogCallback(LogCallback callback) override;

 private:
  bool started_ = false;
  engine::Log::Subscription subscription_;
};

}  // namespace platform
