#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "platform/beats/onsets.h"
#include "platform/request.h"

namespace platform {

/// Listens through a song. Fails when it cannot be decoded, or is stopped.
engine::Result<Onsets> FindOnsets(const engine::AudioClip& clip, const std::stop_token& stop = {});

/// Finds the onsets of one song at a time, off the game's thread.
class BeatAnalysis final : public engine::Component {
 public:
  /// Stops the analysis that is running.
  void Analyse(engine::AudioClipRef clip);
  void Stop() { request_.reset(); }
  bool Busy() const { return request_ && !request_->Done(); }
  /// Hands over what the analysis found, once it is no longer busy.
  engine::Result<Onsets> Take();

 private:
  std::optional<Request<Onsets>> request_;
};

}  // namespace platform
