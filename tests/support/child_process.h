#pragma once

#include <sys/types.h>

#include <csignal>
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

  /// The exit status, or 128 plus the signal that ended it. A race that ThreadSanitizer reported
  /// in its output fails the test.
  int Wait();
  /// Asks it to end, or with SIGKILL ends it at once, and waits.
  int Stop(int signal = SIGTERM);
  /// Its standard output and error so far.
  std::string Output() const;
  pid_t Pid() const { return pid_; }

 private:
  TempFolder folder_;
  pid_t pid_;
  std::optional<int> status_;
};

}  // namespace support
