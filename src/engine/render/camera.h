#pragma once

#include "engine/base/color.h"
#include "engine/scene/object.h"

namespace engine {

/// Shows the world, centred on its object. It sees nothing that lies behind its z.
class Camera final : public Component {
 public:
  /// Half the view's height, in world units.
  float orthographicSize = 5;
  Color background = kBlack;
  LayerMask cullingMask = LayerMask::All();

  /// The oldest camera that is running, or null.
  static Camera* Main();

  /// From world units to screen pixels, counted from the centre.
  Affine View() const;
  /// The UI world position at which a point of the world is seen, and the reverse.
  Vec2 WorldToUi(Vec2 world) const;
  Vec2 UiToWorld(Vec2 ui) const;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
