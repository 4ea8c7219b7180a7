#pragma once

#include "game/prelude.h"

#include "game/stage/load/line_record.h"
#include "platform/beats/onsets.h"

namespace game {

/// A song file's name without folder and extension.
inline std::string SongName(const Path& file) { return file.stem().string(); }

/// What the name of a DIY stage's file tells: "-3_9_My song.txt".
struct DIYStageName {
  int id;
  int diamonds;
  std::string song;

  /// None unless `FileName` gives exactly that text back, and it stays inside its folder.
  static std::optional<DIYStageName> Parse(std::string_view fileName);
  std::string FileName() const;
  auto operator<=>(const DIYStageName&) const = default;
};

/// One for every 20 s of the song.
int DIYDiamondCount(float length);

/// A tap on each strong onset that leaves a finger time enough, and diamonds on some of them.
/// `length` is in seconds.
TimePoints SelectTaps(const platform::Onsets& onsets, int64_t samples, float length);

/// Puts a revive point into a wide gap every 20 s or so.
void AddRevivePoints(TimePoints& points, float length);

/// The file's contents.
std::string DIYStageText(const TimePoints& points);

}  // namespace game
