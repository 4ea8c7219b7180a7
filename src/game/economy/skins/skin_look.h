#pragma once

#include "game/prelude.h"

namespace game {

/// How a skin is drawn: its figure, the ribbon behind it and the motes that it sheds.
struct SkinLook {
  std::string_view figure;
  /// The glow and the ribbon's head, and the ribbon's tail.
  Color head, tail;
  /// In pixels.
  float ribbonWidth = 44;
  float ribbonSeconds = 0.32f;
  /// No sprite sheds none.
  std::string_view mote = {};
  float moteSize = 30;
  /// Degrees a second.
  float spin = 0;
  /// Laid over the figure at a perfect hit.
  std::string_view smile = {};
};

/// The figure as it runs through a stage.
void BuildSkinFigure(Object& root, const SkinLook& look);

/// The figure running on the spot, below a canvas.
void BuildSkinPreview(Object& root, const SkinLook& look);

}  // namespace game
