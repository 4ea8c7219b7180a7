#pragma once

#include "game/prelude.h"

#include "game/services/event_queue.h"

namespace game {

/// Starts the social network's SDK, and tells it that the game is in use.
class SocialSdkSetup final : public Component {
 public:
  void Init();

 private:
  void OnStart() override { Init(); }
  void InitCallback();
};

/// Starts the attribution SDK, and hands it the events that were waiting.
class AttributionSetup final : public Component {
 public:
  void Init();

  static inline bool inited = false;
  static inline EventQueue queue;

 private:
  void OnStart() override { Init(); }
};

/// Starts the analytics SDK, hands it the events that were waiting, and reports a new player.
class AnalyticsSdkSetup final : public Component {
 public:
  void Init();

  static inline bool init = false;
  static inline EventQueue queue;

 private:
  void OnStart() override { Init(); }
  Task PushLevel();
  void CallPushLevel();
};

/// Connects the install-attribution SDK at the start and at every return.
class InstallAttributionSetup final : public Component {
 private:
  void OnStart() override { OnFocus(true); }
  void OnFocus(bool focused) override;
};

/// Starts the crash reporter.
class CrashReportSetup final : public Component {
 private:
  void OnCreate() override;
};

}  // namespace game
