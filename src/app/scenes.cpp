#include "app/scenes.h"

#include "game/core/facade.h"
#include "game/core/scene_names.h"
#include "game/localization/localization_text.h"
#include "game/services/service_objects.h"

namespace app {
namespace {

using namespace engine;
using game::Facade;

void InstallKitHooks() {
  kit::Hooks::bindText = game::LocalizeLabel;
  kit::Hooks::playClick = [] { Facade::Instance().PlaySound(AudioClip::Load("Click")); };
}

void BuildSetupScene() {
  // When the scene is loaded again, all that it holds has been kept from the first time.
  if (Facade::Exists()) return;

  Object& camera = Object::Create("Main Camera");
  camera.SetLocalPosition(Vec3(0, 0, -10));
  camera.Add<Camera>().background = kit::kNight;

  Object& object = Object::Create("Facade");
  auto& facade = object.Add<Facade>();
  facade.uiLayer = LayerMask::Of({"UI", "StageUI"});
  facade.backgroundAudioSource = object.AddChild("Background Music").Add<AudioSource>();
  facade.tryListenSource = object.AddChild("Song Preview").Add<AudioSource>();
  facade.backgroundAudioSource->SetLoop(true);
  facade.tryListenSource->SetLoop(true);

  game::CreateServiceObjects();
  Instantiate("pfb_Ads");
  Instantiate("pfb_GMController");
}

}  // namespace

void RegisterScenes() {
  InstallKitHooks();
  Scenes::Register(game::kSetupScene, BuildSetupScene);
  // The menu's panels outlive scene changes, and a stage is generated into its scene.
  Scenes::Register(game::kMenuScene, [] {});
  Scenes::Register(game::kStageScene, [] {});
}

}  // namespace app
