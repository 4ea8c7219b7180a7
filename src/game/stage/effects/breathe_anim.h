#pragma once

#include "game/prelude.h"

namespace game {

/// Pulses the start marker, and keeps it with the figure during a revive's run-up.
class BreatheAnim final : public Component {
 public:
  void Set(float radiansPerSecond, float smallest, float largest);
  /// The slow breath of a stage that waits to start.
  void Calm() { Set(1.5f, 0.7f, 0.8f); }

  Handle<SpriteRenderer> sr;
  float speed = 1.5f;
  float minSize = 0.7f;
  float maxSize = 0.8f;
  Gradient colorCurve;

 private:
  void LateUpdate() override;
};

}  // namespace game
