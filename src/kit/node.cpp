/*
 * Does the rectangle and layout work behind the chained calls of `Placing`.
 */
#include "kit/node.h"

namespace kit {

void Node::Anchor(Vec2 anchor, Vec2 pivot, Vec2 offset) const {
  RectTransform& rect = GetRect();
  // Read before the anchors move. Once both anchors meet in a point, the size delta is the whole
  // size.
  const Vec2 size = rect.Size();
  rect.EditHints().ignore = true;
  rect.SetAnchors(anchor, anchor);
  rect.SetSizeDelta(size);
  rect.SetPivot(pivot);
  rect.SetAnchoredPosition(offset);
}

void Node::Span(Vec2 min, Vec2 max, const Insets& insets) const {
  RectTransform& rect = GetRect();
  // Replaces all hints, so an earlier fit or stretch is dropped; `Anchor` keeps them.
  rect.EditHints() = {.ignore = true};
  rect.SetAnchors(min, max);
  // `TopStrip(100, 44, 160)` arrives with a bottom inset of -144, giving offsets of -144 and -44
  // from the top.
  rect.SetOffsets({insets.left, insets.bottom}, {-insets.right, -insets.top});
}

void Node::SetLength(int axis, float length) const {
  RectTransform& rect = GetRect();
  LayoutHints& hints = rect.EditHints();
  (axis == 0 ? hints.fitWidth : hints.fitHeight) = false;
  Vec2 size = rect.Size();
  size[axis] = length;
  rect.SetSize(size);
}

void Node::Arrange(LayoutGroup::Kind kind, float spacing) const {
  LayoutGroup::Settings& settings = Arrangement();
  settings.kind = kind;
  settings.spacing = Vec2(spacing);
}

LayoutGroup::Settings& Node::Arrangement() const { return object_->GetOrAdd<LayoutGroup>().Edit(); }

}  // namespace kit
