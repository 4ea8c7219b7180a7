#pragma once

#include "game/prelude.h"

namespace game {

/// How many pixels taller than the reference screen a screen is, at the reference width.
int ExtraScreenHeight(Vec2 screen);

/// Lengthens its rectangle on a screen that is taller than 16:9.
class FixChildScrollRect final : public Component {
  void OnStart() override;
};

/// The same, keeping the rectangle's top edge where it was.
class FixRect4ScrollRect final : public Component {
  void OnStart() override;
};

/// Keeps its rectangle as large as another.
class CopyRectTransformSize : public Component {
 public:
  Handle<Object> target;

 protected:
  Vec2 margin_;

 private:
  void OnStart() override { Update(); }
  void Update() override;

  std::optional<Vec2> size;
};

/// Keeps its rectangle a little larger than another.
class CopyTargetSize final : public CopyRectTransformSize {
 public:
  CopyTargetSize() { margin_ = {100, 50}; }
};

}  // namespace game
