#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/object.h"

namespace engine {

/// Owns every object and calls the components' hooks. The loop and the scenes drive it.
class World {
 public:
  static const std::vector<std::unique_ptr<Object>>& Roots() { return MutableRoots(); }
  static int ObjectCount();
  /// Counts every change of parent, for those who remember what lies above them.
  static int Reparentings();

  /// Runs `build`, holding back the root objects that it makes; then lets them start, in `Order`.
  static void BuildTogether(const std::function<void()>& build);

  static void RunStarts();
  static void RunUpdates();
  static void RunLateUpdates();
  static void DestroyDoomed();
  /// Frees what has been destroyed. No hook may be on the stack.
  static void FreeDestroyed();

  static void DeliverFocus(bool focused);
  static void DeliverQuit();

 private:
  friend class Component;
  friend class Object;

  static std::vector<std::unique_ptr<Object>>& MutableRoots();
  static void NoteReparenting();
  /// Lets a held object start, unless a scene is being built.
  static void Release(Object& object);
  static void Enlist(Component& component);
  static void Doom(Object& object);
  static void Doom(Component& component);
  static void DestroyNow(Object& object);
  static void DestroyNow(Component& component);
  static void DeliverToAll(const std::function<void(Component&)>& hook);
};

}  // namespace engine
