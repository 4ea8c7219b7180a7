#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace engine {

/// A control that a tap would reach. Places are screen pixels from the centre, y up.
struct ReachableControl {
  Handle<Object> object;
  /// The part of it that is not clipped away.
  Rect rect;
  /// Where to tap: the middle, unless something covers that.
  Vec2 point;
};

/// A text that is on screen.
struct ShownText {
  Handle<Object> object;
  std::string text;
  Rect rect;
  bool clipped;
  bool missingGlyphs;
};

/// Questions about the UI as a whole. Points are screen pixels from the centre, y up.
class Ui {
 public:
  /// The topmost object that stops a tap there, or null.
  static Object* HitTest(Vec2 point);
  /// The object of the control that was pressed last, or null: a press on anything else, or
  /// Space, clears it.
  static Object* Selected();
  static void Select(Object* object);
  /// A `BackKey` took this step's back key, or was kept from it by something over it.
  static bool BackTaken();
  /// The back key was pressed in this step and not taken.
  static bool BackFree();
  /// Active, and under canvases that are all enabled.
  static bool IsShown(const Object& object);

  /// Both go from back to front.
  static std::vector<ReachableControl> Controls();
  /// Leaves out what lies behind something that stops taps on the whole screen and is seen.
  static std::vector<ShownText> Texts();
};

}  // namespace engine
