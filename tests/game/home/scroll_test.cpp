/*
 * Drives scroll views with simulated input and looks at where their contents end up. NestedScroll
 * puts a long list inside a page, joined by ScrollRectGroup, and checks that drags, flings and the
 * wheel pass from one to the other at the ends. The remaining tests cover a label that pins itself
 * to the top of a list and a grid that picks its columns by its number of children.
 */
#include "game/home/scroll/grid_manager.h"
#include "game/home/scroll/scroll_rect_group.h"
#include "game/home/scroll/scroll_rect_label.h"
#include "support/ui_test.h"

namespace game {
namespace {

float Scrolled(const kit::ScrollWidget& view) { return view->content->AnchoredPosition().y; }

/// A page with 400 pixels of header above a long list.
class NestedScroll : public UiTest {
 protected:
  NestedScroll() {
    // The content is 400 taller than the page's view, so 400 is as far as the page can scroll. The
    // tests take that value as its end.
    page.Content().Fill({0, 0, 0, -400});
    list.Fill({0, 400, 0, 0}).Content().Height(20000);
    page.Add<ScrollRectGroup>().Join(*page, *list);
    Run();
  }

  void Wheel(float notches) {
    UiSystem::HandleInput({.kind = Kind::Wheel, .wheel = notches});
    Run(1);
  }

  // Has to be declared before list, which is created inside the page's content.
  kit::ScrollWidget page = kit::ScrollArea(root);
  kit::ScrollWidget list = kit::ScrollArea(page.Content());
};

TEST_F(NestedScroll, OneDragMovesThePageAndThenTheListAndBack) {
  Pull({0, -900}, {0, 100});
  EXPECT_EQ(Scrolled(page), 400);
  EXPECT_GT(Scrolled(list), 400);
  // The pointer is still down after Pull, so this goes on with the same drag in the other
  // direction.
  for (float y = 100; y > -950; y -= 10) {
    Send(Kind::Move, {0, y});
    // On the way back the page may leave its end only once the list is at its top.
    ASSERT_TRUE(Scrolled(page) == 400 || Scrolled(list) == 0) << y;
  }
  EXPECT_EQ(Scrolled(list), 0);
  EXPECT_LT(Scrolled(page), 50);
}

TEST_F(NestedScroll, AFlingRunsOnFromOneViewIntoTheOther) {
  // A pull of 350 stays within the page's 400, so only the fling can move the list.
  Pull({0, -500}, {0, -150});
  Send(Kind::Release, {0, -150});
  ASSERT_EQ(Scrolled(list), 0);
  Run(3);
  EXPECT_GT(Scrolled(list), 300);

  // The reverse case starts with both views at 400. The pull of 350 is again too short to bring
  // the list to its top.
  list->content->SetAnchoredPosition({0, 400});
  Pull({0, 200}, {0, -150});
  Send(Kind::Release, {0, -150});
  ASSERT_EQ(Scrolled(page), 400);
  Run(3);
  EXPECT_EQ(Scrolled(list), 0);
  EXPECT_LT(Scrolled(page), 100);
}

TEST_F(NestedScroll, TheWheelGoesThroughBothViews) {
  Wheel(-1);
  const float notch = Scrolled(page);
  EXPECT_GT(notch, 0);
  EXPECT_EQ(Scrolled(list), 0);
  Wheel(-9);
  // What the page cannot take of the nine notches goes to the list, so the sum stays that of ten.
  EXPECT_NEAR(Scrolled(page) + Scrolled(list), 10 * notch, 1);
  Wheel(30);
  EXPECT_EQ(Scrolled(page) + Scrolled(list), 0);
}

using HomeWidgets = UiTest;

TEST_F(HomeWidgets, ALabelPinsToTheTopAndTakesItsHeightFromTheView) {
  auto frame = kit::Child(root, "Frame").Size(800, 1000);
  auto list = kit::ScrollArea(frame).At(0, 0).Size(800, 1000);
  list.Content().Height(5000);
  auto& label = kit::Child(frame, "Label").Size(800, 100).Add<ScrollRectLabel>();
  label.follow = kit::Child(list.Content(), "Item").CentreAt(kit::kTop, 0, -600);
  label.defaultViewRect = kit::Child(frame, "Rest").Size(800, 1000);
  label.viewRect = list;
  label.contentRect = list->content;
  label.scrollRect = list;
  // Packs the label's height in the frame, the height of the view and the scroll offset into one
  // vector, so that one distance checks all three.
  const auto scrollTo = [&](float y) {
    list->content->SetAnchoredPosition({0, y});
    Run(0.1f);
    return Vec3(label.Owner().LocalPosition().y, list.GetRect().Height(), Scrolled(list));
  };
  EXPECT_LT(glm::distance(scrollTo(200), Vec3(100, 1000, 200)), 0.1f);
  // The pinned label takes its 100 from the view, which shrinks to 900, and the offset grows from
  // 700 to 800. Unpinning takes the 100 off again, so 300 becomes 200 below.
  EXPECT_LT(glm::distance(scrollTo(700), Vec3(400, 900, 800)), 0.1f);
  EXPECT_LT(glm::distance(scrollTo(300), Vec3(100, 1000, 200)), 0.1f);
}

TEST_F(HomeWidgets, AGridFollowsTheNumberOfItsChildren) {
  auto grid = kit::Grid(root, 1, {10, 10});
  grid.Add<GridManager>();
  // The place in this list is the number of children at the time of the check: none, one and two
  // give 2 columns, three give 3.
  for (const int columns : {2, 2, 2, 3, 2, 3}) {
    Run();
    EXPECT_EQ(grid->GetSettings().columns, columns) << grid.GetObject().ChildCount();
    kit::Child(grid, "Cell");
  }
}

}  // namespace
}  // namespace game
