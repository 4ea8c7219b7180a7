#pragma once

#include "game/prelude.h"

namespace game {

/// The pop-ups of a match: leaving early, and a lost connection.
class PKMessagePanel final : public Component {
 public:
  Handle<Object> waitPlayer, netError;

  void ShowWaitPlayer();
  void ShowNetError();
  void Close() { Owner().SetActive(false); }

  void OnClickQuit();
  void OnClickPlayAgain();
  /// The match counts for nothing, and its heart is lost.
  void OnClickOK_NetError();

 private:
  void Show(const Handle<Object>& body);
};

}  // namespace game
