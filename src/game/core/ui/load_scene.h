#pragma once

#include "game/prelude.h"

namespace game {

/// Scene changes for a button to call.
class LoadScene final : public Component {
 public:
  void LoadSceneByName(const std::string& name) { Scenes::Load(name); }
  /// In the order of `kSceneNames`.
  void LoadSceneByIndex(int index);
  void ReloadScene() { Scenes::Load(Scenes::ActiveName()); }
  void RestartStage();
  void Stage2MenuScene();
  void Stage2MenuSceneAndEnergyReply();
};

/// Lets a button load the set-up scene.
class LoadSetupSceneButton final : public Component {
 public:
  void LoadSetupScene();
};

}  // namespace game
