#pragma once

#include "game/prelude.h"

namespace game {

/// A sub-page of the settings: the languages, or the privacy and terms pages.
class InformationManager final : public Component {
 public:
  Handle<Text> NowLanguage;

  /// Each opens its configured web page, or else the text that comes with the game.
  void ToPolicy();
  void ToTerm();
  void CloseThis();
  /// Closes the page on the language that was pressed.
  void close();
  /// Moves the tick to the language that was pressed.
  void ChanggeLanguages(bool on);

 private:
  void OnStart() override;

  /// The page that this one covers.
  Handle<Object> parents;
  std::vector<Handle<Object>> toggles;
};

}  // namespace game
