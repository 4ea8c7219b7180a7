#pragma once

#include <functional>
#include <string>

#include "engine/base/files.h"
#include "engine/base/ordered_map.h"

namespace platform {

using EventParams = engine::OrderedMap<std::string, std::string>;

/// A service that is told what happens in the game: analytics, attribution or a social network.
class Sdk {
 public:
  virtual ~Sdk() = default;

  /// Opens a session. `details` say which build or variant of the game this is.
  virtual void Start(const std::string& key, const EventParams& details) = 0;
  virtual bool Started() const = 0;
  virtual void Send(const std::string& name, const EventParams& params) = 0;
};

enum class LogType { Error, Assert, Warning, Log, Exception };

/// Watches the log and the process for trouble.
class CrashReporter {
 public:
  using LogCallback =
      std::function<void(const std::string& message, const std::string& stackTrace, LogType)>;

  virtual ~CrashReporter() = default;

  virtual void Start(const std::string& key) = 0;
  /// From now on a fatal signal or an uncaught exception leaves a crash log in `folder`.
  virtual void CatchCrashes(const engine::Path& folder) = 0;
  /// The callback gets every log line, on the thread that logged it. Empty removes it.
  virtual void SetLogCallback(LogCallback callback) = 0;
};

}  // namespace platform
