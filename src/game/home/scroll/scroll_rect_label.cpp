/*
 * Places the label over `follow` in LateUpdate, once a move of the list has set `_update`.
 * Reaching the viewport's top pins it, and SetPinned then takes the label's height from the view
 * and shifts the content to match.
 */
#include "game/home/scroll/scroll_rect_label.h"

namespace game {

void ScrollRectLabel::OnStart() {
  scrollRect->onValueChanged.Add(*this, [this](Vec2) {
    if (!std::exchange(disableOneFrame, false)) _update = true;
  });
  scrollRect->onDrag.Add(*this, [this](const Pointer& pointer) { eventData = pointer; });
  scrollRect->onEndDrag.Add(*this, [this](const Pointer&) { eventData.reset(); });
}

void ScrollRectLabel::LateUpdate() {
  if (!std::exchange(_update, false)) return;
  const Vec2 place = defaultViewRect->Owner().ToWorld().Inverse().Point(follow->Owner().Position());
  const float highest = defaultViewRect->LocalRect().max.y - GetRect().Height();
  const bool pinned = place.y >= highest;
  // While it stays pinned, there is nothing to move.
  if (pinned && outRect) return;
  if (pinned != outRect) SetPinned(pinned);
  Owner().SetLocalPosition(Vec2(place.x, pinned ? highest : place.y));
}

void ScrollRectLabel::SetPinned(bool pinned) {
  outRect = pinned;
  const Vec2 height{0, GetRect().Height()};
  const Vec2 taken = pinned ? height : Vec2(0);
  viewRect->SetSize(defaultViewRect->Size() - taken);
  // A label of 80 takes 80 from the height and moves the view down by 40, so a centred view keeps
  // its lower edge.
  viewRect->Owner().SetLocalPosition(Vec2(defaultViewRect->Owner().LocalPosition()) - taken / 2.f);
  contentRect->SetAnchoredPosition(contentRect->AnchoredPosition() + (pinned ? height : -height));
  // The finger keeps its hold on content that has just jumped.
  if (eventData) scrollRect->BeginDrag(*eventData);
}

}  // namespace game
