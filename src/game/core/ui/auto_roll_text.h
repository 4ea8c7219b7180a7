#pragma once

#include "game/prelude.h"

namespace game {

/// Rolls a text that is wider than its view back and forth, pausing at the ends.
class RollingText : public Component {
 public:
  Handle<Object> view;
  Handle<Object> text;
  /// Pixels a second.
  float speed = 60;
  float stopTime = 0.5f;
  bool roll = false;

 protected:
  /// The text's x when its left end is in view, given how much wider than the view it is.
  virtual float StartX(float overflow) const = 0;
  virtual float X() const = 0;
  virtual void Place(Vec2 position) = 0;
  virtual void OnRollChanged() {}

 private:
  void Update() override;

  int dir = 1;
  float timeCount = -1;
};

/// For a text that is anchored by its left end.
class AutoRollText final : public RollingText {
 public:
  void AddRollAction(std::function<void()> stop, std::function<void()> start);

 private:
  float StartX(float) const override { return 0; }
  float X() const override;
  void Place(Vec2 position) override;
  void OnRollChanged() override;

  std::function<void()> onStopRoll, onStartRoll;
};

/// For a text that is centred in its view.
class AutoRollTextCenter final : public RollingText {
  float StartX(float overflow) const override { return overflow / 2; }
  float X() const override { return text->LocalPosition().x; }
  void Place(Vec2 position) override { text->SetLocalPosition(position); }
};

}  // namespace game
