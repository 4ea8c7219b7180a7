#pragma once

#include "game/prelude.h"

#include "platform/beats/beat_analysis.h"

namespace game {

/// Generates the stage file of a song.
class ExampleController final : public Component {
 public:
  using Finish = std::function<void(const std::string& fileName)>;

  static constexpr int frameSpacing = platform::Onsets::frameSpacing;

  Handle<platform::BeatAnalysis> beatAnalysis;
  /// The DIY folder, from the first run on.
  Path txtpath;

  /// Made on first use, and kept for the whole run.
  static ExampleController& Instance();

  /// Ends in `finish` or in the import's error. A song that is long enough uses up an id either
  /// way.
  Task CreatePoint(AudioClipRef clip, std::string name, Finish finish);
  void StopGenerate() { beatAnalysis->Stop(); }

 private:
  Async<Result<>> Generate(AudioClipRef clip, std::string fileName);
};

}  // namespace game
