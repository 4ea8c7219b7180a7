#pragma once

#include "game/prelude.h"

namespace game {

/// The main camera and the light behind everything.
class Backdrop {
 public:
  /// What the camera sees with a stage, and without one.
  LayerMask allLayer = LayerMask::All();
  LayerMask uiLayer;
  float orthographicSize = 5;
  Handle<Object> backgroundLightGO;

  Camera& cacheMainCamera();
  void CameraHideStageLayer() { cacheMainCamera().cullingMask = uiLayer; }
  void CameraShowAllLayer() { cacheMainCamera().cullingMask = allLayer; }
  void CameraRestart();

  /// Takes the colours of a stage's theme; a negative id means the last played stage.
  void ChangeBGColor(int stageID);
  void SetNowBGColor(int stageID);
  int GetNowBGColor() const;
  Color BGColor() const;
  /// Gives the backdrop and the tab bar the theme of the last played stage.
  void RestoreMenuColors();
  /// Hangs the light under the camera, and keeps both across scenes.
  void CreateBackgroundLight();

 protected:
  void SizeCamera();

 private:
  Handle<Camera> _mainCamera;
};

}  // namespace game
