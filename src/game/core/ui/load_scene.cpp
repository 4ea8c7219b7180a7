#include "game/core/ui/load_scene.h"

#include "game/core/facade.h"
#include "game/core/scene_names.h"

namespace game {

void LoadScene::LoadSceneByIndex(int index) { Scenes::Load(kSceneNames.at(index)); }

void LoadScene::RestartStage() { Facade::Instance().TryRestartStage(); }

void LoadScene::Stage2MenuScene() { Facade::Instance().Stage2MenuScene(); }

void LoadScene::Stage2MenuSceneAndEnergyReply() {
  Facade::Instance().OnStageSceneClickBackAndNoPlay();
}

void LoadSetupSceneButton::LoadSetupScene() {
  Log::Info("LoadSetupScene");
  Scenes::Load(kSetupScene);
}

}  // namespace game
