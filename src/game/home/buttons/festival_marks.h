#pragma once

#include "game/economy/festival/festival.h"
#include "game/prelude.h"

namespace game {

/// The three faces of a stage's card, of which its festival picks one.
struct FestivalMarks {
  Handle<Object> bg;
  /// The ghost festival's.
  Handle<Object> Festivial;
  Handle<Object> Fest_C;

  /// Makes the faces as the card's first children.
  void BuildFaces(kit::Node card, const BoxStyle& plain);
  void ShowFestival(Festival festival) const;
};

}  // namespace game
