#pragma once

#include "game/prelude.h"

namespace game {

/// Hides its decoration once the list is scrolled, and shows the way back to the top.
class DotlineControl final : public Component {
 public:
  bool show = true;
  float hideAndShowValue = 120;
  Handle<RectTransform> stageButtonParentNode;

  void OnScroll(Vec2 normalized);
};

/// Whisks the dotted lines away as the page scrolls.
class HomePanelManager final : public Component {
 public:
  Handle<Object> Dotlines;

  void OnScroll(Vec2 normalized) { Dotlines->SetPosition(Vec2(0, 21.8f - 19 * normalized.y)); }
};

}  // namespace game
