#pragma once

#include "game/prelude.h"
#include "game/tools/tap_series.h"

namespace game {

// Components that a developer puts on an object to see something in the log.

/// Logs a line every second until its object is switched off.
class GetStateView final : public Component {
  void OnStart() override;
  Task KeepLogging();
};

/// Fetches one web page, and logs the answer.
class PingGoogleTest final : public Component {
 public:
  explicit PingGoogleTest(std::string address) : address_(std::move(address)) {}

 private:
  void OnStart() override;
  Task Fetch();

  std::string address_;
};

/// Moves `target` to wherever the screen is pressed, and logs the place.
class ScreenPoint2UIPositionTest final : public Component {
 public:
  /// The parent of `target`.
  Handle<RectTransform> rt;
  Handle<RectTransform> target;

 private:
  void OnEnable() override { MoveTarget({0, 0}); }
  void Update() override;
  void MoveTarget(Vec2 screenPoint) const;
};

/// Counts what lies below its object.
class MyEditorTools final : public Component {
 public:
  void LogChildCount() const { Log::Info("{}", Owner().ChildCount()); }
  void LogBeatPointCount() const;
};

/// Shows that a button is wired.
class UIPanelController final : public Component {
 public:
  void DebugLog2() const { Log::Info("233"); }
};

/// Logs ten very quick taps on its object.
class AdsDebug final : public Component, public TapSeries {
 public:
  void OnPointerDown();

 private:
  void OnCreate() override;
  void OnEnable() override { count = 0; }
};

}  // namespace game
