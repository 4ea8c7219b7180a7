#pragma once

#include "game/prelude.h"

namespace game {

class StageController;

/// A diamond on the path, taken by touching it.
class Diamond final : public Component {
 public:
  /// The section's pick-up test.
  void OnUpdate();
  void OnAnimPlayEnd();
  /// Shows it above its place, clear of a snake road's corner marks.
  void Raise();

  Handle<StageController> sc;
  float r = 0.3f;
  float sqrR = 0;
  /// Taken.
  bool death = false;

 private:
  void OnCreate() override { sqrR = r * r; }
  void OnEnable() override { death = false; }
};

/// A marker that shows as a crown, bright while it can be taken.
class CrownMarker : public Component {
 public:
  void Change(bool b);

  /// Shared by every marker, and looked up when the first one starts.
  static inline SpriteRef defaultSpr;
  static inline SpriteRef disableSpr;
  Handle<SpriteRenderer> sr;
  Handle<StageController> sc;
  bool canEat = true;

 protected:
  void OnStart() override { LoadSprites(); }

 private:
  static void LoadSprites();
};

/// One of a song's three crowns, taken by passing its height.
class Crown final : public CrownMarker {
 public:
  /// The section's pick-up test.
  void OnUpdate();
  void OnAnimEnd();

  /// Taken.
  bool death = false;

 private:
  void OnEnable() override { death = false; }
};

/// Where an authored stage restarts.
class ReStart final : public CrownMarker {
 public:
  float StartTime = 0;
  float EndTime = 0;
  int Direcation = -1;
};

/// Where an authored stage turns the scene.
class RotatePoint final : public CrownMarker {
 public:
  int Direcation = 0;
  float StartTime = 0;
  float EndTime = 0;
};

/// The prize of an endless lap, in a crown's place.
class Cup final : public Component {
 public:
  Handle<StageController> sc;

 private:
  void Update() override;
};

}  // namespace game
