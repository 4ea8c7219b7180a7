/*
 * Keeps the open pop-ups in one shared list, in which enabling adds, disabling removes, and only
 * the last has its canvas on.
 */
#include "game/economy/widgets/takes_turns.h"

namespace game {
namespace {

/// The last is the one that is seen.
std::vector<Handle<TakesTurns>> openPopUps;

void ShowTheLast() {
  for (const auto& popUp : openPopUps) {
    if (auto* canvas = popUp->Owner().Get<Canvas>()) canvas->SetEnabled(popUp == openPopUps.back());
  }
}

}  // namespace

void TakesTurns::OnEnable() {
  // A busy last entry keeps its place: with A and a busy B open, C makes the list A, C, B, and is
  // seen once B closes.
  const bool waits = !openPopUps.empty() && openPopUps.back()->busy && openPopUps.back()->busy();
  openPopUps.emplace(openPopUps.end() - (waits ? 1 : 0), this);
  ShowTheLast();
}

void TakesTurns::OnDisable() {
  // Expired handles go as well, since `ShowTheLast` dereferences every entry.
  std::erase_if(openPopUps, [this](const auto& popUp) { return !popUp || popUp == this; });
  ShowTheLast();
}

}  // namespace game
