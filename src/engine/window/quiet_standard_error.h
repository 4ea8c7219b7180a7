#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace engine {

/// Silences standard error while it lives. SDL tries one driver after another, and each that is
/// missing complains at length; one line of ours says the same.
class QuietStandardError {
 public:
  QuietStandardError() {
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  ~QuietStandardError() {
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }

 private:
  int saved_ = dup(STDERR_FILENO);
};

}  // namespace engine
