#pragma once

#include "engine/base/math.h"
#include "engine/scene/object.h"

namespace engine {

class Painter;

/// A component that draws. A canvas draws those below it, in hierarchy order.
class Drawable : public Component {
 public:
  /// The painter's transform is the object's.
  virtual void Draw(Painter& painter) = 0;
};

/// Marks the top of objects that the camera leaves to the UI.
class DrawRoot : public Component {};

/// A drawable with bounds, which the camera draws when it is in view and not below a canvas.
/// A subclass that overrides `OnEnable` or `OnDisable` calls these too.
class Renderer : public Drawable {
 public:
  /// Higher is drawn later; among equals, lower z and then the newer one.
  int sortingOrder = 0;

  /// What `Draw` may cover, in the object's space.
  virtual Rect Bounds() const = 0;

 protected:
  /// To be called when `Bounds` would answer differently.
  void BoundsChanged();
  /// The size of a screen pixel in the object's space: 1 below a canvas, else 1/192.
  float PixelSize() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnMoved() override { BoundsChanged(); }

 private:
  friend class RendererIndex;

  static inline int made_ = 0;
  int serial_ = made_++;
  bool belowCanvas_ = false;
  int reparentingsSeen_ = -1;
  int looseSlot_ = -1;
  int proxy_ = -1;
  int stillFrames_ = 0;
};

}  // namespace engine
