#pragma once

#include "game/prelude.h"

namespace game {

class StageConfig;
enum class LoadType;

/// The stages that players make from their own songs: choosing a song, importing it, and finding
/// the stages again.
class DIYFlow {
 public:
  /// The player's songs: each name with the first path that has it.
  OrderedMap<std::string, std::string> DiyClippath;
  /// The chosen row of the song list, and the one chosen before.
  int currentBingoid = 0, lastBingoid = 0;
  std::string CurrentDIYClipName;
  /// The song and the stage that are being generated.
  std::string DIYClipName;
  int DIYStageID = -1;
  TaskHandle mCreatePointTask;

  void DIYShowLocalClipList();
  void OnDidGive_DIY() { DIYShowLocalClipList(); }
  /// Hides the menu and the item bar while a DIY screen is up.
  void CLosePanelShowClipPanel();
  void OpenPanelCloseClipPanel();
  void BingoChangge();

  /// All three look through the player's music again.
  std::vector<std::string> DIYGetClip();
  void DIYGetLocalClip();
  /// Empty when there is no such song.
  std::string DIYGetCLIPpathByName(const std::string& name);

  /// Makes a stage of a song, in place of any import that is running.
  void DIYLoadLocalClip(const std::string& mp3File);
  bool Importing() const { return importTask_.Running(); }
  void StopCreatePoint();
  void ImportMusicError();
  void LoadDIYStagePanelEnable(bool on);
  static std::string FloatToString(float value);

  /// Whether a DIY stage's song and stage file both exist.
  bool CheckStageFileExist(int stageID, LoadType type);
  /// Adds the stages of the DIY folder to the table.
  void DIYGetClipPoint(StageConfig& stageConfig);
  /// None when no DIY stage has that name.
  std::optional<int> GetDIYStageidByName(const std::string& name) const;
  /// The song itself stays on the device.
  void RemoveDiyMusic(const std::string& /*clipName*/) {}

  /// For developers: fetches every stage's song.
  void LoadClipTest();

 private:
  Task DIYClip(std::string fileNameDir);
  void OnStageGenerated(const std::string& songPath, const std::string& fileName);

  TaskHandle importTask_;
};

}  // namespace game
