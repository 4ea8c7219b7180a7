#pragma once

#include "game/prelude.h"

#include "game/core/pool/mono_object_pool.h"

namespace game {

/// A pop of scale and colour, on a text mesh if there is one and else on a sprite.
class ScaleAndColorAnim : public MonoObjectPoolAble {
 public:
  Curve scaleCurve;
  Gradient color;
  Handle<TextMesh> textMesh;
  Handle<SpriteRenderer> sr;
  Handle<Object> target;
  float time = 1;
  /// Otherwise the pop starts over.
  bool autoRecyle = false;
  float scale = 1;

  void PlayAnim(Vec3 position, float degrees = 0);

 private:
  void Update() override;
  void Pose(float fraction);

  float timeCount = 0;
};

}  // namespace game
