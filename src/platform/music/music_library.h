#pragma once

#include <vector>

#include "engine/base/files.h"

namespace platform {

/// The player's own songs.
class MusicLibrary {
 public:
  virtual ~MusicLibrary() = default;

  /// Whether the game may read them.
  virtual bool Permitted() const = 0;
  /// Looks again for songs.
  virtual void Refresh() = 0;
  /// The full paths that the last look found, sorted. Looks first if nobody has yet.
  virtual const std::vector<engine::Path>& Songs() = 0;
  /// Where the player should put them.
  virtual const engine::Path& Folder() const = 0;
};

}  // namespace platform
