#pragma once

#include "game/prelude.h"

namespace game {

class AdsManager;

// Components for a developer to bind buttons to.

/// Shows an ad for the placement that is typed in.
class AdsButtonTest final : public Component {
 public:
  void ShowIns() const;
  void ShowReward() const;

  Handle<AdsManager> manager;
  Handle<InputField> inputField;
};

/// Tries out the timing of the evening reminder.
class Temp4NotificationTest final : public Component {
 public:
  /// Logs when it would be due, and schedules nothing.
  void Send() const;
  void Stop() const;
};

/// Two buttons for calls into the system that hosts the game.
class tec final : public Component {
 public:
  /// Shows what went wrong.
  Handle<Text> Texts;

 private:
  void Update() override;
};

/// Scatters gifts beside a row of slots.
class ShowLiwu final : public Component {
 public:
  /// Moves a gift next to every fifth slot. The last gift always stays.
  void test() const;

  /// The parents of the gifts and of the slots.
  Handle<Object> liwu;
  Handle<Object> toshow;
};

}  // namespace game
