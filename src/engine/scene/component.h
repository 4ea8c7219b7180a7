#pragma once

#include <functional>

#include "engine/base/handle.h"
#include "engine/task/task.h"

namespace engine {

class Object;

/// One behaviour of an object. Override the hooks that you need.
class Component : public Tracked {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  /// The object that this is on. Not yet known in the constructor.
  Object& Owner() const { return *owner_; }

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Enabled, on an object that is active all the way up.
  bool Running() const { return running_; }

  /// Runs `task` to its first wait. It ends when the object is deactivated or this is destroyed,
  /// and does not start on an inactive object.
  TaskHandle StartTask(Task task);
  /// Calls `action` later, even if the object is inactive by then, unless this is destroyed.
  TaskHandle After(float seconds, std::function<void()> action);
  void StopTasks();
  void CancelDelayedCalls();

  /// Removes this from its object at the end of the step.
  void Destroy();

 protected:
  /// Once, when the object is first active, whether or not this is enabled.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, in the first step that this is running, before its first update.
  virtual void OnStart() {}
  virtual void OnDisable() {}
  /// Only if `OnCreate` has run.
  virtual void OnDestroy() {}
  /// The window gained or lost the player's attention.
  virtual void OnFocus(bool /*focused*/) {}
  /// The program is about to end; focus loss has been delivered.
  virtual void OnQuit() {}
  /// The object or one above it was moved, turned, scaled or re-parented. Several moves may
  /// give one call, until the world transform is next read.
  virtual void OnMoved() {}
  /// The object got a new parent or a new place among its siblings, active or not.
  virtual void OnReparented(bool /*keptWorld*/) {}
  /// Lower goes first: in every step, on focus, and at creation among a scene's root objects.
  virtual int Order() const { return 0; }

 private:
  friend class Object;
  friend class World;

  // A component that leaves these alone is dropped from the step, and so costs nothing.
  virtual void Update() { updates_ = false; }
  virtual void LateUpdate() { lateUpdates_ = false; }

  void Refresh();
  void TearDown();

  Object* owner_ = nullptr;
  bool enabled_ = true;
  bool running_ = false;
  bool created_ = false;
  bool started_ = false;
  bool dying_ = false;
  bool hasTasks_ = false;
  bool updates_ = true;
  bool lateUpdates_ = true;
  bool listed_ = false;
};

}  // namespace engine
