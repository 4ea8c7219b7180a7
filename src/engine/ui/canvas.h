#pragma once

#include <vector>

#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"

namespace engine {

/// Shows the drawables below it over the world, in hierarchy order, and lets them be pressed.
/// Disabling it hides all that and leaves the objects active.
///
/// A canvas with none above it is a root canvas. It covers the screen: 1080 by 1920 pixels about
/// the origin at scale 1/192, wherever its parent and the camera go.
class Canvas final : public InRect<DrawRoot> {
 public:
  /// Higher is on top; among equals, the one shown last.
  int sortingOrder = 0;
  /// A nested canvas is drawn at its own order rather than at its place in the hierarchy.
  bool overrideSorting = false;
  /// It was enabled, or its object activated.
  Signal<> onShown;

  explicit Canvas(int sortingOrder = 0) : sortingOrder(sortingOrder) {}

  bool IsRoot() const;
  /// Puts a root canvas in its place. The UI sees to this itself once the object is active.
  void Pin();

  /// The running canvases, in the order that they were shown.
  static const std::vector<Canvas*>& AllRunning();

 private:
  void OnCreate() override { Pin(); }
  void OnEnable() override;
  void OnDisable() override;
  void OnReparented(bool keptWorld) override;

  bool pinned_ = false;
};

/// Fades, locks or lets taps through everything on and below its object.
class CanvasGroup final : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};

/// Confines the drawing and the hits of what is below it to its rectangle.
class Mask final : public Component {};

}  // namespace engine
