#pragma once

#include "game/prelude.h"

namespace game {

/// A label that rides on an item of a list, and stays at the top once the item has scrolled past.
class ScrollRectLabel final : public InRect<Component> {
 public:
  Handle<RectTransform> follow;
  Handle<RectTransform> viewRect;
  /// Has the viewport's size and place at rest.
  Handle<RectTransform> defaultViewRect;
  Handle<RectTransform> contentRect;
  Handle<ScrollView> scrollRect;
  /// Ignores the next move of the list.
  bool disableOneFrame = false;
  /// It is pinned.
  bool outRect = false;

 private:
  void OnStart() override;
  void LateUpdate() override;
  void SetPinned(bool pinned);

  /// The drag under way, if any.
  std::optional<Pointer> eventData;
  bool _update = true;
};

}  // namespace game
