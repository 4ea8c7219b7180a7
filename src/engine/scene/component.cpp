/*
 * Drives a component through its life. Enabling, activation of the object and `TearDown` all lead
 * to `Refresh`, which compares the state that should hold with the last one and calls the hooks
 * for the difference.
 */
#include "engine/scene/component.h"

#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "engine/task/scheduler.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
  // Before creation the flag is only stored, for the first `Refresh` on an active object to read.
  if (std::exchange(enabled_, enabled) != enabled && owner_ && created_) Refresh();
}

TaskHandle Component::StartTask(Task task) {
  if (!owner_->ActiveInHierarchy()) {
    Log::Warning("A task was not started: {} is inactive", owner_->FullPath());
    return {};
  }
  hasTasks_ = true;
  return Scheduler::Start(*this, std::move(task));
}

TaskHandle Component::After(float seconds, std::function<void()> action) {
  return Scheduler::After(*this, seconds, std::move(action));
}

void Component::StopTasks() {
  if (std::exchange(hasTasks_, false)) Scheduler::StopAll(*this, Scheduler::Kind::Task);
}

void Component::CancelDelayedCalls() { Scheduler::StopAll(*this, Scheduler::Kind::DelayedCall); }

void Component::Destroy() { World::Doom(*this); }

void Component::Refresh() {
  // Asked anew each time, since `OnCreate` may deactivate the object.
  const auto present = [this] { return owner_->ActiveInHierarchy() && !dying_; };
  if (present() && !std::exchange(created_, true)) Guarded([this] { OnCreate(); });
  if (!present()) StopTasks();

  const bool running = enabled_ && present();
  // Stored before the hook runs, so a `Refresh` from within it does not repeat it.
  if (std::exchange(running_, running) == running) return;
  if (running) World::Enlist(*this);
  Guarded([this, running] { running ? OnEnable() : OnDisable(); });
}

void Component::TearDown() {
  // With `dying_` set, `Refresh` ends the tasks and calls `OnDisable` ahead of `OnDestroy`.
  if (std::exchange(dying_, true)) return;
  Refresh();
  if (created_) Guarded([this] { OnDestroy(); });
}

}  // namespace engine
