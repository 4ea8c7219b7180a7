#pragma once

#include "game/prelude.h"

namespace game {

/// Tells the player of a newer version.
class UpdateHintPanel final : public Component {
 public:
  Handle<Text> labelText, contentText;

  /// `msg` is a title and a message joined by '|', or a message alone.
  void Show(const std::string& msg);
  void ToPlayStore();

 private:
  void OnCreate() override { Owner().KeepAcrossScenes(); }
};

}  // namespace game
