#pragma once

#include <string>
#include <vector>

#include "support/child_process.h"
#include "support/temp_folder.h"

namespace support {

/// A real PulseAudio beside the test, whose only sink plays to nobody and can be recorded. It has
/// a home and a runtime folder of its own, and is stopped with the test however that ends. Like a
/// desktop's server, it takes a real-time priority where the machine grants one.
class PulseServer {
 public:
  PulseServer();
  PulseServer(const PulseServer&) = delete;
  ~PulseServer();

  /// What a program needs in its environment to play through this server.
  std::vector<std::string> Environment() const;
  /// What the sink plays for the next `seconds`, left and right in turn.
  std::vector<float> Record(int seconds) const;
  /// The server's log.
  std::string Output() const { return server_->Output(); }

 private:
  TempFolder folder_;
  std::unique_ptr<ChildProcess> server_;
};

/// The lengths in samples of the runs of digital silence, a millisecond long and more, that break
/// into sound: the game's own silences come after a fade, as when the home page's song fades out
/// to nothing before it starts again.
std::vector<int> DropOuts(const std::vector<float>& stereo);

}  // namespace support
