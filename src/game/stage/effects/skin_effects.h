#pragma once

#include "game/prelude.h"

namespace game {

/// Makes a skin smile at every perfect hit. It sits on the skin's root object.
class BirdSkin final : public Component {
 public:
  void OnPerfect();

  Handle<Renderer> smileSR;
  float smileTime = 0.35f;
  float startTime = 0;

 private:
  void OnStart() override;
  void Update() override;
};

/// Keeps its object at the mirror image of another.
class MirrorPosition final : public Component {
 public:
  float xpoint = 0;
  Handle<Object> target;

 private:
  void LateUpdate() override;
};

}  // namespace game
