#pragma once

#include "game/prelude.h"

namespace game {

/// The ways into and out of a PK match.
class PKFlow {
 public:
  static constexpr int kAvatarCount = 7;

  void ShowPKPanel();
  /// Tells of the lost connection, and pauses the stage.
  void ShowPKNetErrorPanel();
  /// Matching has the screen to itself.
  void PK_Main2Match();
  void PK_Match2Main();

  SpriteRef GetPlayerImage() const;
  SpriteRef RandomPlayerImage() const;

  /// Whether a stage's song and stage file are both on this device.
  bool StageIsReady(int stageID) const;
  /// Calls exactly one of the two actions; the first at once when the song is in memory.
  void PreLoadClip4PKMode(int stageID, std::function<void()> finishAction,
                          std::function<void(const std::string&)> failedAction);

  void ResetPkStagePlayerPanel();
  void PKModePlayerDie(int index);
};

}  // namespace game
