#pragma once

#include "game/prelude.h"

namespace game {

/// Hears from a host that exports one of the player's songs to the game.
class SongImport final : public Component {
 public:
  static inline Handle<SongImport> _Instance;

  static void Import() { Initialize(); }
  /// Makes the object "SongImportBehaviour" that the host calls, once.
  static void Initialize();
  /// Takes a path, "protected", "not_mp3", or nothing when the player backed out.
  void onSongExportFinish(const std::string& filePath);
};

}  // namespace game
