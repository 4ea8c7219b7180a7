#pragma once

#include <functional>
#include <optional>

#include "engine/task/task.h"

namespace engine {

/// A started task, or a delayed call, and what it waits for.
struct RunningTask : Tracked {
  void Stop() { EndLifetime(); }
  bool Running() const { return Life().Alive() && owner.Alive(); }

  Lifetime owner;
  std::optional<Task> task;
  std::coroutine_handle<> waiting;
  std::function<void()> delayedCall;

  int notBeforeStep = 0;
  double notBeforeTime = 0;
  const std::function<bool()>* condition = nullptr;
  bool atEndOfFrame = false;
};

/// Runs tasks and delayed calls, in the order in which they were started.
class Scheduler {
 public:
  enum class Kind { Task, DelayedCall };

  static TaskHandle Start(const Tracked& owner, Task task);
  static TaskHandle After(const Tracked& owner, float seconds, std::function<void()> action);
  static void StopAll(const Tracked& owner, Kind kind);

  static void RunDue();
  static void RunEndOfFrame();
  /// Frees what has ended. No task may be on the stack.
  static void Sweep();
  static int Count();
};

}  // namespace engine
