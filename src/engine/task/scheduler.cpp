/*
 * Keeps the started tasks and delayed calls and runs those that are due. A new task runs at once
 * up to its first wait, whose awaiter calls `Park` to record in the current entry what to resume
 * and when. Two phases walk the list, one of them for end-of-frame waits. Ended entries stay in
 * the list until `Sweep`, so stopping one never disturbs a walk.
 */
#include "engine/task/scheduler.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/base/game_time.h"
#include "engine/base/log.h"

namespace engine {
namespace {

[[clang::no_destroy]] std::vector<std::unique_ptr<RunningTask>> tasks;
// The entry being resumed. One task can start another, so `Resume` puts the outer one back
// afterwards.
RunningTask* current = nullptr;

RunningTask& Enlist(const Tracked& owner) {
  RunningTask& entry = *tasks.emplace_back(std::make_unique<RunningTask>());
  entry.owner = owner.Life();
  return entry;
}

void Resume(RunningTask& entry) {
  RunningTask* const outer = std::exchange(current, &entry);
  // This may be a nested coroutine that the task awaits, while the check for the end below looks
  // at the outermost one.
  entry.waiting.resume();
  current = outer;
  if (!entry.task->Coroutine().done()) return;
  entry.Stop();
  // Rethrows what the task left behind, if it threw.
  Guarded([&] { entry.task->await_resume(); });
}

/// Parks the running task until the next step; the caller may narrow that down.
RunningTask& Park(std::coroutine_handle<> waiting) {
  // Needs a current entry, so these waits work just inside a task that the scheduler resumed. The
  // fields are reset because the last wait's values are still there. A wait begun in step 7 is due
  // in step 8 at the earliest.
  current->waiting = waiting;
  current->notBeforeStep = Time::FrameCount() + 1;
  current->notBeforeTime = 0;
  current->condition = nullptr;
  current->atEndOfFrame = false;
  return *current;
}

bool Due(RunningTask& entry) {
  if (Time::FrameCount() < entry.notBeforeStep || Time::Exact() < entry.notBeforeTime) return false;
  // The condition is called outside the coroutine, which therefore cannot catch what it throws;
  // the task ends instead.
  try {
    return !entry.condition || (*entry.condition)();
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
    entry.Stop();
    return false;
  }
}

void RunPhase(bool endOfFrame) {
  // By index, and over those running now: a task can start others.
  for (size_t i = 0, count = tasks.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert)
    // The list may grow and move during the call, but the entry stays where it is, behind its own
    // pointer.
    RunningTask& entry = *tasks[i];
    if (!entry.Running() || entry.atEndOfFrame != endOfFrame || !Due(entry)) continue;
    if (entry.task) {
      Resume(entry);
    } else {
      // Stopped first, so the call runs once and its handle already reads as ended inside it.
      entry.Stop();
      Guarded(entry.delayedCall);
    }
  }
}

}  // namespace

void NextFrame::await_suspend(std::coroutine_handle<> waiting) const { Park(waiting); }

void EndOfFrame::await_suspend(std::coroutine_handle<> waiting) const {
  RunningTask& entry = Park(waiting);
  // Undoes the one-step delay, so the wait can end in this very step.
  entry.notBeforeStep = 0;
  entry.atEndOfFrame = true;
}

void WaitSeconds::await_suspend(std::coroutine_handle<> waiting) const {
  Park(waiting).notBeforeTime = Time::Exact() + seconds;
}

void WaitUntil::await_suspend(std::coroutine_handle<> waiting) const {
  // Points into the awaiter, which lives in the suspended coroutine's frame and so lasts as long
  // as the wait.
  Park(waiting).condition = &condition;
}

void TaskHandle::Stop() {
  if (task_) task_->Stop();
}

TaskHandle Scheduler::Start(const Tracked& owner, Task task) {
  RunningTask& entry = Enlist(owner);
  entry.waiting = entry.task.emplace(std::move(task)).Coroutine();
  Resume(entry);
  return TaskHandle(entry);
}

TaskHandle Scheduler::After(const Tracked& owner, float seconds, std::function<void()> action) {
  RunningTask& entry = Enlist(owner);
  entry.delayedCall = std::move(action);
  // The step is left at 0, so with zero seconds the call is due in the next regular phase.
  entry.notBeforeTime = Time::Exact() + seconds;
  return TaskHandle(entry);
}

void Scheduler::StopAll(const Tracked& owner, Kind kind) {
  for (const auto& entry : tasks) {
    const bool ofKind = entry->task.has_value() == (kind == Kind::Task);
    if (ofKind && entry->owner == owner.Life()) entry->Stop();
  }
}

void Scheduler::RunDue() { RunPhase(false); }
void Scheduler::RunEndOfFrame() { RunPhase(true); }

void Scheduler::Sweep() {
  // A coroutine's locals may start or stop tasks as they go, so they are freed outside the list.
  std::vector<std::unique_ptr<RunningTask>> ended;
  for (auto& entry : tasks) {
    if (!entry->Running()) ended.push_back(std::move(entry));
  }
  std::erase(tasks, nullptr);
}

int Scheduler::Count() {
  return static_cast<int>(std::ranges::count_if(tasks, &RunningTask::Running));
}

}  // namespace engine
