#pragma once

#include <string>
#include <vector>

#include "support/child_process.h"
#include "support/temp_folder.h"

namespace support {

/// A real PulseAudio beside the test, whose only sink plays to nobody and can be recorded. It has
/// a home and a runtime folder of its own, and is stopped with the test however that ends. It asks
/// for no better priority than the game has, as a server without a real-time helper would get.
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

/// The lengths in samples of the runs of digital silence, of `shortest` samples and more, that
/// come after the first sound.
std::vector<int> SilentRuns(const std::vector<float>& stereo, int shortest);

}  // namespace support
