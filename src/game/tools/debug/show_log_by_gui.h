#pragma once

#include "game/prelude.h"

namespace game {

enum class LogType { Log, Warning, Error };

/// Shows every log line on screen, the newest on top.
class ShowLogByGUI final : public Component {
 public:
  static inline Handle<ShowLogByGUI> ins;

  /// Safe on any thread. The line appears at the next update.
  void LogCallback(std::string_view condition, std::string_view stackTrace, LogType type);

  /// Holds the lines. While there is none, lines are dropped.
  Handle<Object> parent;
  Template logTextPfb;

 private:
  struct Line {
    std::string text;
    LogType type;
  };

  void OnCreate() override;
  void OnDestroy() override { subscription_.reset(); }
  void Update() override;

  std::mutex mutex_;
  std::vector<Line> waiting_;
  Log::Subscription subscription_;
};

}  // namespace game
