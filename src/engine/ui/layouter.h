#pragma once

#include "engine/ui/layout.h"

namespace engine {

/// Works through the rectangles that asked to be laid out.
class Layouter {
 public:
  static void Request(RectTransform& rect);
  static void Flush();
  /// Lays out the outermost layout group that `rect` is arranged by, or else `rect` itself.
  static void Run(RectTransform& rect);
  /// Sizes `rect` by its hints within `room`, or to `room` where `exact`, and places its content.
  static void Fit(RectTransform& rect, Vec2 room, glm::bvec2 exact);
  /// The rectangle whose layout group arranges `rect`, or null.
  static RectTransform* Arranger(const RectTransform& rect);

 private:
  static RectTransform& Outermost(RectTransform& rect);
};

}  // namespace engine
