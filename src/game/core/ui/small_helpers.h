#pragma once

#include "game/prelude.h"

namespace game {

/// Gives its text the home screen's background colour.
class TextColor final : public Component {
 public:
  void ChanggeColor();

 private:
  void OnStart() override;
};

/// Runs an action when the back key goes down.
class EscapeListener final : public Component {
 public:
  std::function<void()> action;

 private:
  void Update() override;
};

/// Shows the game's version in its text.
class GetAppVersion final : public Component {
  void OnStart() override;
};

/// Hides its object if it starts while the store is showing.
class PasystemManger final : public Component {
  void OnStart() override;
};

}  // namespace game
