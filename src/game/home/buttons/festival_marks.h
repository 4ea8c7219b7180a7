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

  void ShowFestival(Festival festival) const {
    bg->SetActive(festival == Festival::None);
    Festivial->SetActive(festival == Festival::Ghost);
    Fest_C->SetActive(festival == Festival::Christmas);
  }
};

}  // namespace game
