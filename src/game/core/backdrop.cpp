/*
 * Finds and sizes the main camera, hangs a light sprite under it and colours both from a stage's
 * theme. The light is shared through StageManager::backgroundlight, which CreateBackgroundLight
 * sets, so that must run before ChangeBGColor. SizeCamera comes earlier still if the light is to
 * match the screen, because its scale is taken from orthographicSize.
 */
#include "game/core/backdrop.h"

#include "game/core/shortcuts.h"
#include "game/core/ui_manager.h"
#include "game/data/player_data.h"
#include "game/data/stage.h"
#include "game/data/stage_color_config.h"
#include "game/home/stage_menu_panel.h"
#include "game/stage/stage_manager.h"

namespace game {
namespace {

/// Half the reference screen's height, in world units.
constexpr float kReferenceSize = 5;

// Falls back to the last played stage for a negative or unknown id, and to theme 0 if there is
// none.
int ThemeIndex(int stageID) {
  const Facade& facade = Game();
  const Stage* stage = stageID < 0 ? nullptr : facade.GetStageByID(stageID);
  if (!stage) stage = facade.LastPlayedStage();
  return stage ? stage->StartColor : 0;
}

}  // namespace

Camera& Backdrop::cacheMainCamera() {
  // The Facade is created before the scene's camera runs, so `Camera::Main` would not know it yet.
  if (_mainCamera) return *_mainCamera;
  // Looks at the root objects only, not their children, and the last camera found wins. Some root
  // must carry one, since the result is dereferenced.
  for (const Handle<Object>& root : Scenes::Roots()) {
    if (auto* camera = root->Get<Camera>()) _mainCamera = camera;
  }
  return *_mainCamera;
}

void Backdrop::SizeCamera() {
  // Shorter screens keep the reference size, and only taller ones widen the view: at 100 pixels a
  // unit, a height of 1200 would give 6.
  orthographicSize = std::max(kReferenceSize, kScreenSize.y / (2 * kPixelsPerUnit));
  cacheMainCamera().orthographicSize = orthographicSize;
}

void Backdrop::CreateBackgroundLight() {
  Object& camera = cacheMainCamera().Owner();
  camera.KeepAcrossScenes();
  Object& light = camera.AddChild("Light");
  light.SetLayer("StageUI");
  light.SetLocalPosition(Vec3(0, 0, 10));
  // Scales the light with the view, so an orthographicSize of 6 gives 1.2.
  light.SetLocalScale(orthographicSize / kReferenceSize);
  auto& renderer = light.Add<SpriteRenderer>("Light");
  renderer.sortingOrder = -100;
  StageManager::backgroundlight = renderer;
  backgroundLightGO = light;
}

void Backdrop::CameraRestart() {
  Camera& camera = cacheMainCamera();
  camera.Owner().SetAngle(0);
  camera.orthographicSize = orthographicSize;
  if (Object* light = camera.Owner().Child(0)) light->SetLocalScale(1.f);
}

void Backdrop::ChangeBGColor(int stageID) {
  const auto& theme = StageManager::stageColorConfig->At(ThemeIndex(stageID));
  cacheMainCamera().background = theme.background;
  StageManager::backgroundlight->color = theme.light;
}

void Backdrop::SetNowBGColor(int stageID) {
  // Stores the resolved theme index, not the stage id; a negative id leaves the stored one
  // unchanged.
  if (stageID >= 0) Profile().SetNowBGColor(ThemeIndex(stageID));
}

int Backdrop::GetNowBGColor() const { return Profile().NowBGColor(); }

Color Backdrop::BGColor() const {
  return StageManager::stageColorConfig->At(GetNowBGColor()).background;
}

void Backdrop::RestoreMenuColors() {
  ChangeBGColor(-1);
  // Resolves the same -1 as the call above, so the tab bar and the backdrop agree on the theme.
  Panels().stageMenuPanel->ChanggeTabColorFollowSceneColor(ThemeIndex(-1));
}

}  // namespace game
