#pragma once

#include "game/prelude.h"

namespace game {

class StageController;

/// Leads the camera along a path at a section's height, or straight up without one.
class StageCameraAI final : public Component {
 public:
  /// From the lowest to the highest.
  std::vector<Vec2> pathPoints;
  Handle<Object> cameraTransfom;
  Handle<StageController> target;
  float y = 0;
  float moveSpeed = 0;

 private:
  void OnEnable() override;
  void LateUpdate() override;
  float PathX() const;
};

}  // namespace game
