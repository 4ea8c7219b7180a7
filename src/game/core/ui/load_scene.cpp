/*
 * Passes button taps on to the scene loader or, for restarting and leaving a stage, to the game
 * object, which decides what happens.
 */
#include "game/core/ui/load_scene.h"

#include "game/core/scene_names.h"
#include "game/core/shortcuts.h"

namespace game {

void LoadScene::LoadSceneByIndex(int index) { Scenes::Load(kSceneNames.at(index)); }

void LoadScene::RestartStage() { Game().TryRestartStage(); }

void LoadScene::Stage2MenuScene() { Game().Stage2MenuScene(); }

void LoadScene::Stage2MenuSceneAndEnergyReply() { Game().OnStageSceneClickBackAndNoPlay(); }

void LoadSetupSceneButton::LoadSetupScene() {
  Log::Info("LoadSetupScene");
  Scenes::Load(kSetupScene);
}

}  // namespace game
