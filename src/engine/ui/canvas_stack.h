#pragma once

#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/control.h"

namespace engine {

/// An object that the UI shows, with what the objects above it impose on it.
struct ShownObject {
  Object* object = nullptr;
  /// Null for an object without one.
  RectTransform* rect = nullptr;
  /// In screen pixels.
  Rect clip;
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;

  bool StopsTapAt(Vec2 point) const;
  bool StopsEveryTap() const;
};

/// Everything on the canvases as it stands now, from back to front. It is for answering one
/// question, and must not be kept while listeners run.
class CanvasStack {
 public:
  /// The canvases that are drawn at an order of their own, from back to front.
  static const std::vector<Canvas*>& Layers();
  static bool StartsLayer(const Object& object);
  /// The parent, unless `object` starts a layer: presses and drags climb no further than that.
  static Object* Above(const Object& object);

  CanvasStack();

  const std::vector<ShownObject>& Objects() const { return objects_; }
  /// The topmost object that stops a tap there, or null.
  const ShownObject* Hit(Vec2 point) const;
  /// The control that a tap there would press, or null.
  Control* ControlAt(Vec2 point) const;
  /// A point at which a tap presses the control of `shown`.
  std::optional<Vec2> Reach(const ShownObject& shown) const;

 private:
  void Collect(Object& object, ShownObject inherited);

  std::vector<ShownObject> objects_;
};

/// The object's first component of that class, if it is running.
template <class T>
T* RunningOn(const Object& object) {
  T* component = object.Get<T>();
  return component && component->Running() ? component : nullptr;
}

}  // namespace engine
