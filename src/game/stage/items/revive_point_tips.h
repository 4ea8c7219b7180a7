#pragma once

#include "game/prelude.h"

namespace game {

/// Marks a revive point on the path.
class RevivePointTips final : public Component {
 public:
  /// `dir` is the label's side; with `anchor` it reads outwards from there.
  void Init(bool withDot, int dir, Vec2 position, bool anchor);
  void ShowDot();
  /// The point has been reached.
  void HideDot();

  Handle<SpriteRenderer> dot;
  Handle<Object> checkPointText;
  SpriteRef normalSprite;
  SpriteRef activeSprite;
  bool existDot = true;
};

}  // namespace game
