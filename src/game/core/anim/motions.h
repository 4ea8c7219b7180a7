#pragma once

#include "game/prelude.h"

namespace game {

/// Spins its object.
class RotateGlow final : public Component {
 public:
  /// Degrees a second.
  float speed = 0;

 private:
  void Update() override { Owner().Rotate(Time::Delta() * speed); }
};

/// Turns a record, 20 degrees a second for each unit of `R`.
class CDRotate final : public Component {
 public:
  int R = 1;

 private:
  void Update() override { Owner().Rotate(static_cast<float>(R) * Time::Delta() * 20); }
};

/// Moves a target from one place to another, over and over.
class MovePositionAnim final : public Component {
 public:
  Vec3 startPosition, endPosition;
  float time = 1;
  Handle<Object> target;

 private:
  void Update() override;
};

/// Moves its object to its own right, once for each call.
class MovePosUseRightAndDistance final : public Component {
 public:
  float distance = 0;

  void Move() { Owner().SetPosition(Vec2(Owner().Position()) + Owner().Right() * distance); }
};

/// A star that turns as it fades in and out.
class StarRotateAnim final : public Component {
 public:
  float speed = 1;
  float timeOffset = 0;
  Curve colorCurve;
  Handle<Image> image;

 private:
  void Update() override;
};

/// A flip-book: one sprite a frame.
class FrameAnimation final : public Component {
 public:
  std::vector<SpriteRef> framesSprites;
  int frameIndex = 0;

 private:
  void OnStart() override { mRender = Owner().Get<SpriteRenderer>(); }
  void Update() override;

  Handle<SpriteRenderer> mRender;
};

}  // namespace game
