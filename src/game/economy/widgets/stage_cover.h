#pragma once

#include "game/prelude.h"

namespace game {

/// Keeps the image on its object showing a stage's cover, and the default one until that arrives.
class StageCover final : public Component {
 public:
  /// `cover` may be null.
  static void Show(Image& image, int stageID, SpriteRef cover);

 private:
  void OnCreate() override;

  int stageID_ = -1;
};

}  // namespace game
