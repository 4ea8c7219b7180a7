#pragma once

#include "game/prelude.h"

#include "platform/configuration.h"

namespace game {

/// The Facade's ways out of the game: invitations and web pages.
class Sharing {
 public:
  /// Raises "OnShareFinish" 2 s later, whatever the player did with the text.
  void DoSystemShare(const std::string& title, const std::string& text);
  /// Shares the invitation with the game's short link.
  void ShareGame();

  /// `OpenPage(&platform::Addresses::privacyPolicy)`. A toast tells when there is no such page.
  void OpenPage(std::string platform::Addresses::* page);
  void OpenUrl(const std::string& url);
};

}  // namespace game
