#pragma once

#include "game/prelude.h"

namespace game {

class StageConfig;
enum class LoadType;

/// The stages that players make from their own songs.
class DIYFlow {
 public:
  /// The name of the DIY song that was chosen last.
  std::string CurrentDIYClipName;

  void DIYShowLocalClipList();
  void OnDidGive_DIY() { DIYShowLocalClipList(); }
  /// Hides the menu and the item bar while a DIY screen is up.
  void CLosePanelShowClipPanel();
  void OpenPanelCloseClipPanel();

  /// Whether a DIY stage's song and stage file both exist.
  bool CheckStageFileExist(int stageID, LoadType type);
  /// Adds the stages of the DIY folder to the table.
  void DIYGetClipPoint(StageConfig& stageConfig);
  /// The song itself stays on the device.
  void RemoveDiyMusic(const std::string& /*clipName*/) {}
};

}  // namespace game
