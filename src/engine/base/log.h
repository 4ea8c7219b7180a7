#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <memory>
#include <string_view>

namespace engine {

/// The program's log, on standard error. Safe on any thread.
class Log {
 public:
  enum class Level { Info, Warning, Error };
  /// Called on the thread that logged. What a listener logs itself reaches no listener.
  using Listener = std::function<void(Level, std::string_view)>;
  /// Listens for as long as it is kept.
  using Subscription = std::shared_ptr<void>;

  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Format(Level::Info, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Format(Level::Warning, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Format(Level::Error, format, fmt::make_format_args(args...));
  }

  static void Write(Level level, std::string_view line);
  [[nodiscard]] static Subscription Subscribe(Listener listener);
  /// The lowest level that is printed, at first `Warning`. Listeners get every line.
  static void PrintFrom(Level level);

 private:
  static void Format(Level level, fmt::string_view format, fmt::format_args args);
};

/// Runs a hook or callback; an exception ends there as an error line.
template <class Action>
void Guarded(Action&& action) {
  try {
    action();
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
  }
}

}  // namespace engine
