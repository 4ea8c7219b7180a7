#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace support {

/// Another program, running beside the test and never outliving it. Start it through `env` to
/// change its environment.
class ChildProcess {
 public:
  explicit ChildProcess(const std::vector<std::string>& command);
  ChildProcess(const ChildProcess&) = delete;
  ~ChildProcess() { Stop(); }

  /// The exit status, or 128 plus the signal that ended it.
  int Wait();
  /// Asks it to end, and waits.
  int Stop();
  /// Its standard output and error so far.
  std::string Output() const;

 private:
  TempFolder folder_;
  pid_t pid_;
  std::optional<int> status_;
};

}  // namespace support
