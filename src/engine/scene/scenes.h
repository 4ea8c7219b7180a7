#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/signal.h"
#include "engine/scene/object.h"

namespace engine {

/// A scene load that waits for permission to take effect.
struct SceneLoad {
  /// Stops at 0.9 until `allowActivation` is set.
  float progress = 0;
  bool allowActivation = false;
  /// Set after the scene-loaded listeners have run.
  bool done = false;
};

/// The named scenes. Loading one destroys every root object that is not kept across scenes.
class Scenes {
 public:
  /// `build` makes the scene's objects with `Object::Create`; their hooks run when it returns.
  static void Register(std::string name, std::function<void()> build);

  /// Takes effect at the start of the next step.
  static void Load(std::string name);
  static std::shared_ptr<SceneLoad> LoadHeld(std::string name);

  static const std::string& ActiveName();
  /// The active scene's root objects, without those that are kept across scenes.
  static std::vector<Handle<Object>> Roots();

  /// Called with the scene's name, after its objects' creation hooks.
  static inline Signal<const std::string&> onLoaded;

  /// For the loop alone.
  static void ApplyPendingLoads();
};

}  // namespace engine
