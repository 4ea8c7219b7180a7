/*
 * Checks the UI layout by building small trees of rects under the fixture's root and comparing
 * screen corners, centres and sizes with figures worked out by hand. Screen positions count from
 * the centre of the root, which spans 1080 by 1920, with y pointing up. Changes to anchors,
 * offsets and parents are read back at once, while canvases and layout groups are read after
 * Run().
 */
#include "support/ui_test.h"

namespace engine {
namespace {

using UiLayout = UiTest;

TEST_F(UiLayout, AnchorsFollowTheParentAndStayInStepWithTheLocalPosition) {
  auto& parent = Make(root, {400, 200});
  auto& strip = Make(parent.Owner(), {0, 0});
  strip.SetAnchors({0, 1}, {1, 1});
  strip.SetOffsets({10, -50}, {-30, 0});
  parent.SetSize({600, 400});
  // The resized parent reaches from -300 to 300 and up to 200, so the offsets give -300 + 10 and
  // 200 - 50.
  EXPECT_TRUE(Near(strip.ScreenRect().min, {-290, 150}));
  EXPECT_TRUE(Near(strip.ScreenRect().max, {270, 200}));

  strip.Owner().SetLocalPosition(Vec2(0, 0));
  // Measured from the middle of the top edge, at (0, 200), to which the strip is anchored.
  EXPECT_TRUE(Near(strip.AnchoredPosition(), {0, -200}));
}

TEST_F(UiLayout, ReparentingKeepsEitherTheWorldOrTheAnchoredPosition) {
  auto& small = Make(root, {200, 200}, {100, 0});
  auto& item = Make(root, {50, 50}, {10, -10});
  item.SetAnchors({0, 1}, {0, 1});
  item.Owner().SetParent(&small.Owner(), false);
  // The anchored (10, -10) is kept and now counts from the small rect's top left corner, (0, 100).
  EXPECT_TRUE(Near(item.ScreenRect().Centre(), {10, 90}));
  item.Owner().SetParent(&root, true);
  EXPECT_TRUE(Near(item.ScreenRect().Centre(), {10, 90}));
  // Keeping the place on screen changes the anchored position instead: from the root's corner
  // (-540, 960), it is 10 + 540 and 90 - 960.
  EXPECT_TRUE(Near(item.AnchoredPosition(), {550, -870}));
}

TEST_F(UiLayout, ARootCanvasCoversTheScreenWhereverItsParentGoes) {
  Object& carrier = Object::Create("Carrier");
  auto& canvas = carrier.AddChild("Canvas").Add<Canvas>();
  carrier.SetPosition(Vec2(7, 30));
  carrier.SetLocalScale(3.f);
  carrier.SetAngle(40);
  Run();
  // The carrier's move, scale and turn must leave no trace: half the height is 5 units, half the
  // width 5 × 1080 / 1920.
  EXPECT_TRUE(Near(canvas.GetRect().WorldRect().max, {2.8125f, 5}, 1e-3f));

  canvas.Owner().SetParent(&root, false);
  EXPECT_TRUE(Near(canvas.GetRect().ScreenRect().max, {540, 960}));
  carrier.DestroyNow();
}

TEST_F(UiLayout, AFittedColumnFollowsItsActiveChildrenAndTheirOrder) {
  auto& column = Make<LayoutGroup>(root, {300, 0});
  column.Edit() = {.kind = LayoutGroup::Kind::Column, .spacing = Vec2(10), .padding = 20};
  column.GetRect().EditHints().fitHeight = true;
  auto& first = Make(column.Owner(), {50, 100});
  auto& second = Make(column.Owner(), {50, 40});
  second.EditHints().stretch = true;
  Make(column.Owner(), {900, 900}).EditHints().ignore = true;
  Run();
  // 20 + 100 + 10 + 40 + 20; the ignored child adds neither height nor spacing.
  EXPECT_EQ(column.GetRect().Height(), 190);
  EXPECT_EQ(second.Width(), 260);
  // The column's top is at 95, less 20 of padding and half of 100.
  EXPECT_TRUE(Near(first.ScreenRect().Centre(), {0, 25}));

  first.Owner().SetAsLastSibling();
  Run();
  EXPECT_TRUE(Near(first.ScreenRect().Centre(), {0, -25}));
  first.Owner().SetActive(false);
  Run();
  EXPECT_EQ(column.GetRect().Height(), 80);
  second.Owner().Destroy();
  Run(0.02f);
  EXPECT_EQ(column.GetRect().Height(), 40);
}

TEST_F(UiLayout, ARowSharesWhatIsLeftAndAGridFillsFromTheTop) {
  auto& group = Make<LayoutGroup>(root, {500, 300});
  auto& fixed = Make(group.Owner(), {200, 50});
  auto& one = Make(group.Owner(), {10, 50});
  auto& two = Make(group.Owner(), {900, 50});
  one.EditHints().grow = 1;
  two.EditHints().grow = 2;
  Run();
  // The fixed child leaves 300, shared 1 to 2; the growing children's own widths of 10 and 900 do
  // not count.
  EXPECT_TRUE(Near({one.Width(), two.Width()}, {100, 200}));
  EXPECT_TRUE(Near(two.ScreenRect().max, {250, 25}));

  group.Edit() = {.kind = LayoutGroup::Kind::Grid, .spacing = {20, 40}, .columns = 2};
  Run();
  // Cells of 100 by 100 make a block of 220 by 240, centred in the group, and the third child
  // starts the second row.
  EXPECT_TRUE(Near(fixed.ScreenRect().min, {-110, 20}));
  EXPECT_TRUE(Near(two.ScreenRect().min, {-110, -120}));
}

TEST_F(UiLayout, TextWrapsThenShrinksAndOnlyThenIsClipped) {
  auto& text = Make<Text>(root, {300, 60});
  text.SetText("A label that is far too long for its box");
  EXPECT_GT(text.PreferredWidth(), 600);
  EXPECT_LE(text.DrawnRect().Width(), 301);
  EXPECT_FALSE(text.Clipped());
  text.SetShrinkToFit(false);
  EXPECT_TRUE(text.Clipped());

  text.GetRect().EditHints().fitHeight = true;
  Run();
  EXPECT_GE(text.GetRect().Height(), 3 * 55);
  EXPECT_FALSE(text.Clipped());

  text.SetShrinkToFit(true);
  // One unbroken word still overflows with shrinking on, so shrinking has a limit.
  text.SetText(std::string(80, 'W'));
  EXPECT_TRUE(text.Clipped());
}

}  // namespace
}  // namespace engine
