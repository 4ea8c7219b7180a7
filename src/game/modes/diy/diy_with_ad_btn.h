#pragma once

#include "game/prelude.h"

namespace game {

/// The two buttons that lead, through an ad, to the list of the player's songs.
class DIYWithADBtn final : public Component {
 public:
  void OnClik() { Enter("201"); }
  void MusiclistClick() { Enter("209"); }

 private:
  void Enter(const std::string& screenCode);
};

/// Handlers for buttons that reach the player's songs without an ad.
class LoadLocalMusic final : public Component {
 public:
  void ShowLocalMusic();
  void Loadmusic();
};

}  // namespace game
