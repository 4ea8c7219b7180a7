/*
 * Makes the objects that hold and arrange others: canvases, layout groups, boxes and scroll views.
 * Nearly everything here starts from Child, and the helpers return a widget or a Place so that the
 * caller can go on placing it. Defaults such as a size or a name are set first, and a later call
 * in the chain replaces them.
 */
#include "kit/containers.h"

#include "engine/input/input.h"

namespace kit {
namespace {

Widget<LayoutGroup> Arranged(Node parent, std::string name, const LayoutGroup::Settings& settings) {
  return Widget(Child(parent, std::move(name)).FitWidth().FitHeight().Add<LayoutGroup>(settings));
}

}  // namespace

Widget<Canvas> Screen(Node root, int order) {
  Place(root.GetObject()).At(0, 0).Size(kScreenSize.x, kScreenSize.y);
  auto& canvas = root.GetObject().GetOrAdd<Canvas>();
  canvas.sortingOrder = order;
  // Without this the order would count for nothing when the root lies below another canvas.
  canvas.overrideSorting = true;
  canvas.Pin();
  return Widget(canvas);
}

Widget<Canvas> SubCanvas(Node parent, std::string name) {
  return Widget(Group(parent, std::move(name)).Add<Canvas>());
}

Place Child(Node parent, std::string name) {
  return RectTransform::Of(parent.GetObject().AddChild(std::move(name))).Owner();
}

Place Group(Node parent, std::string name) { return Child(parent, std::move(name)).Fill(); }

Place Spacer(Node parent, float length) {
  const auto* group = parent.GetObject().Get<LayoutGroup>();
  // Reads the parent's layout now, so the parent must be a row or a column already. A length of 40
  // gives 40 by 0 in a row and 0 by 40 elsewhere. A length of 0 gives an empty size that grows,
  // and several such spacers share what is left.
  const bool inRow = group && group->GetSettings().kind == LayoutGroup::Kind::Row;
  return Child(parent, "Spacer")
      .Size(inRow ? length : 0, inRow ? 0 : length)
      .Grow(length > 0 ? 0 : 1);
}

Widget<LayoutGroup> Row(Node parent, float spacing) {
  return Arranged(parent, "Row", {.kind = LayoutGroup::Kind::Row, .spacing = Vec2(spacing)});
}

Widget<LayoutGroup> Column(Node parent, float spacing) {
  return Arranged(parent, "Column", {.kind = LayoutGroup::Kind::Column, .spacing = Vec2(spacing)});
}

Widget<LayoutGroup> Grid(Node parent, int columns, Vec2 cellSize, Vec2 spacing) {
  return Arranged(parent, "Grid",
                  {.kind = LayoutGroup::Kind::Grid,
                   .spacing = spacing,
                   .columns = columns,
                   .cellSize = cellSize});
}

Widget<Box> Panel(Node parent, const BoxStyle& style) {
  return Widget(Child(parent, "Panel").Add<Box>(style));
}

Widget<Box> Card(Node parent) {
  return Panel(parent, kCardStyle).Named("Card").Size(kContentWidth, 220);
}

Widget<Box> Divider(Node parent) {
  return Panel(parent, {.fill = kHairline}).Named("Divider").Height(2).Stretch();
}

Widget<Box> Dim(Node parent, float alpha) {
  return Panel(parent, {.fill = Color::Hex(0x07061a, alpha)}).Named("Dim").Fill().Solid();
}

// An alpha of 0 hides the box, but it stays solid and so still takes the taps.
Widget<Box> Blocker(Node parent) { return Dim(parent, 0).Named("Blocker"); }

ScrollWidget ScrollArea(Node parent) {
  const Place window = Group(parent, "Scroll").Masked();
  auto& view = window.Add<ScrollView>();
  // The content starts with no height. ScrollList has it fitted to its rows; a direct caller of
  // ScrollArea must set it.
  view.content = Child(window, "Content").Pivot(kTop).TopStrip(0);
  return ScrollWidget(view);
}

ScrollWidget ScrollList(Node parent, float spacing) {
  const ScrollWidget list = ScrollArea(parent);
  list.Content().AsColumn(spacing).Padding({0, kGap}).Align(kTop).FitHeight();
  return list;
}

ScrollWidget ScrollRow(Node parent, float spacing) {
  const ScrollWidget list = ScrollArea(parent);
  list->horizontal = true;
  list->vertical = false;
  RectTransform& content = *list->content;
  // Turns the top strip from ScrollArea into one along the left edge, as high as the view. With
  // the pivot on the left, FitWidth makes it grow to the right. The offsets are cleared last,
  // since they count from the anchors.
  content.SetAnchors(kBottomLeft, kTopLeft);
  content.SetPivot(kLeft);
  content.SetOffsets({0, 0}, {0, 0});
  list.Content().AsRow(spacing).Padding({kMargin, 0}).Align(kLeft).FitWidth();
  return list;
}

}  // namespace kit
