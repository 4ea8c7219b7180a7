/*
 * Gives a stage's card three full-size faces, one plain and two festive, and switches between
 * them. `BuildFaces` has to run before `ShowFestival`, which dereferences all three handles.
 */
#include "game/home/buttons/festival_marks.h"

namespace game {
namespace {

/// A card washed with a colour from its left, and an emblem on its shoulder.
Handle<Object> AddFestiveFace(kit::Node card, const BoxStyle& plain, Color wash,
                              std::string_view emblem) {
  // Only the fill differs from the plain style, so outline and corners stay the same when faces
  // change.
  BoxStyle style = plain;
  style.fill = Paint(wash, kit::kCard);
  auto face = kit::Panel(card, style).Named(std::string(emblem)).Fill().Hidden();
  kit::Icon(face, emblem, 60).CentreAt(kit::kTopLeft, 34, -30).GetObject().SetLocalAngle(16);
  return face;
}

}  // namespace

void FestivalMarks::BuildFaces(kit::Node card, const BoxStyle& plain) {
  Fest_C = AddFestiveFace(card, plain, Color::Hex(0x1c5a66), "home_festive_hat");
  Festivial = AddFestiveFace(card, plain, Color::Hex(0x6b3560), "home_ghost");
  // The plain face is the only one not hidden, so a card looks right before a festival is chosen.
  bg = kit::Panel(card, plain).Named("bg").Fill();
}

void FestivalMarks::ShowFestival(Festival festival) const {
  bg->SetActive(festival == Festival::None);
  Festivial->SetActive(festival == Festival::Ghost);
  Fest_C->SetActive(festival == Festival::Christmas);
}

}  // namespace game
