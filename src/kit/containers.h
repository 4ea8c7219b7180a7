#pragma once

#include "engine/ui/scroll_view.h"
#include "kit/node.h"

namespace kit {

/// Makes `root` a 1080 by 1920 canvas at that order, whether or not it is below another.
Widget<Canvas> Screen(Node root, int order = order::kPage);
/// A part of a screen that can be switched off by its canvas, and is drawn in its place.
Widget<Canvas> SubCanvas(Node parent, std::string name);

/// An empty child, 100 by 100 and centred.
Place Child(Node parent, std::string name);
/// An empty child that covers its parent.
Place Group(Node parent, std::string name);
/// A gap in a row or a column. With no length it takes the room that is left.
Place Spacer(Node parent, float length = 0);

/// These three are as large as their children until they are given a size.
Widget<LayoutGroup> Row(Node parent, float spacing = kGap);
Widget<LayoutGroup> Column(Node parent, float spacing = kGap);
Widget<LayoutGroup> Grid(Node parent, int columns, Vec2 cellSize, Vec2 spacing = {20, 24});

/// A rounded box of any style, 100 by 100.
Widget<Box> Panel(Node parent, const BoxStyle& style);
/// 1008 by 220. For contents that lay themselves out: `.AsRow().Padding(32)`.
Widget<Box> Card(Node parent);
/// A hairline across a column.
Widget<Box> Divider(Node parent);
/// Darkens what is behind its parent, and stops taps.
Widget<Box> Dim(Node parent, float alpha = 0.78f);
/// Stops taps over its parent, unseen.
Widget<Box> Blocker(Node parent);

/// A scroll view that covers its parent until placed. Its children go into `Content()`.
class ScrollWidget final : public WidgetOf<ScrollView, ScrollWidget> {
 public:
  using WidgetOf::WidgetOf;

  Place Content() const { return (*this)->content->Owner(); }
};

/// The content is a column that grows with its rows.
ScrollWidget ScrollList(Node parent, float spacing = kGap);
/// The content is a row that grows with its items, and scrolls sideways.
ScrollWidget ScrollRow(Node parent, float spacing = kGap);
/// The content hangs from the top at the view's width; its height and its children are left to
/// the caller. Its anchored y is 0 at the top and grows as it scrolls.
ScrollWidget ScrollArea(Node parent);

}  // namespace kit
