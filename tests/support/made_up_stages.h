#pragma once

#include "support/stage_play.h"

namespace support {

/// A copy of the built-in cloud in which stage files can be replaced.
class MadeUpStages {
 public:
  /// Stages whose files come from the cloud.
  static constexpr int kIDs[] = {1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14};

  MadeUpStages();

  void Write(int id, std::string_view text) const;
  /// Adds stage `id` to the stage table with the row of stage `like`, but for its own stage file,
  /// which `Write` then gives.
  void AddStage(int id, int like) const;
  /// The remote configuration, a JSON object, that the next start reads.
  void WriteRemoteConfig(std::string_view json) const;
  /// For a player on this cloud.
  PlayerOptions Options() const;

 private:
  TempFolder cloud_;
};

/// A stage file whose times are stage times, with the song starting at 0.5 s: `count` taps,
/// `spacing` apart from `first` on, and the lines of `extra` sorted in after them.
std::string StageText(float first, float spacing, int count,
                      std::multimap<float, std::string> extra = {});

}  // namespace support
