/*
 * Prints log lines through spdlog, then hands them to the registered listeners. The printer's
 * level decides what is printed but not what listeners receive; they are called under a mutex.
 * Releasing a subscription takes its listener off the list.
 */
#include "engine/base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <list>
#include <mutex>

namespace engine {
namespace {

spdlog::level::level_enum Printed(Log::Level level) {
  switch (level) {
    case Log::Level::Info: return spdlog::level::info;
    case Log::Level::Warning: return spdlog::level::warn;
    case Log::Level::Error: break;
  }
  return spdlog::level::err;
}

struct Outlets {
  Outlets() {
    printer.set_pattern("%l: %v");
    printer.set_level(spdlog::level::warn);
  }

  spdlog::logger printer{"", std::make_shared<spdlog::sinks::stderr_sink_mt>()};
  // Recursive because a listener may log, which enters Write again on the same thread.
  std::recursive_mutex mutex;
  std::list<Log::Listener> listeners;
  bool notifying = false;
};

Outlets& AllOutlets() {
  [[clang::no_destroy]] static Outlets outlets;
  return outlets;
}

}  // namespace

void Log::Format(Level level, fmt::string_view format, fmt::format_args args) {
  Write(level, fmt::vformat(format, args));
}

void Log::Write(Level level, std::string_view line) {
  Outlets& outlets = AllOutlets();
  outlets.printer.log(Printed(level), spdlog::string_view_t(line.data(), line.size()));
  const std::scoped_lock lock(outlets.mutex);
  // A nested call has already printed its line and stops here; otherwise a listener that logs
  // would call itself without end. Error lines from Guarded below take this path too.
  if (std::exchange(outlets.notifying, true)) return;
  for (const Listener& listener : outlets.listeners) Guarded([&] { listener(level, line); });
  outlets.notifying = false;
}

Log::Subscription Log::Subscribe(Listener listener) {
  Outlets& outlets = AllOutlets();
  const std::scoped_lock lock(outlets.mutex);
  const auto place = outlets.listeners.insert(outlets.listeners.end(), std::move(listener));
  // List iterators survive changes to other elements, so place stays valid until the deleter
  // erases it.
  return {&*place, [place](void*) {
            const std::scoped_lock lock(AllOutlets().mutex);
            AllOutlets().listeners.erase(place);
          }};
}

void Log::PrintFrom(Level level) { AllOutlets().printer.set_level(Printed(level)); }

}  // namespace engine
