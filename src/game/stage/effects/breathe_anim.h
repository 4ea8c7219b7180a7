#pragma once

#include "game/prelude.h"

namespace game {

/// Pulses the start marker, and keeps it with the figure during a revive's run-up.
class BreatheAnim final : public Component {
 public:
  void Set(float radiansPerSecond, float smallest, float largest);

  Handle<SpriteRenderer> sr;
  float speed = 1.5f;
  float minSize = 0.7f;
  float maxSize = 0.8f;
  Gradient colorCurve;

 private:
  void LateUpdate() override;
};

}  // namespace game
