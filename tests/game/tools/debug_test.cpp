/*
 * Checks two debugging aids: a list that shows log lines on screen, and a helper that hands out
 * gifts to slots. The list takes lines from another thread and shows them after the next frame,
 * and logging must go on working once its parent, and then the list itself, are gone.
 */
#include "game/tools/debug/show_log_by_gui.h"
#include "game/tools/debug/test_buttons.h"
#include "support/engine_test.h"

namespace {

using namespace game;
using DebugTools = support::EngineTest;

TEST_F(DebugTools, TheLogListTakesLinesFromAnyThreadAndOutlivesItsParent) {
  auto& list = Object::Create("Log").Add<ShowLogByGUI>();
  list.parent = kit::Screen(Object::Create("Lines"));
  std::thread([] { Log::Info("from afar"); }).join();
  list.LogCallback("broken", "trace", LogType::Error);
  Steps(1);
  const auto lines = list.parent->GetAllInChildren<Text>();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]->GetText(), "\n=============Error\nbroken\n---------------StackTrace\ntrace");
  EXPECT_EQ(lines[0]->color.g, 0);
  EXPECT_EQ(lines[1]->GetText(), "\n=============Log\nfrom afar\n---------------StackTrace\n");

  list.parent->DestroyNow();
  Log::Info("to nobody");
  Steps(1);
  list.Owner().Destroy();
  Steps(1);
  Log::Info("to no listener");
}

TEST_F(DebugTools, GiftsGoBesideEveryFifthSlotWhileTwoAreLeft) {
  // Of 14 slots, every fifth makes three. Nine gifts drop to six; three stop at one, because
  // placing another needs two.
  for (const auto [gifts, left] : {std::pair(9, 6), {3, 1}, {0, 0}}) {
    ShowLiwu scatter;
    scatter.liwu = Object::Create("Gifts");
    scatter.toshow = Object::Create("Slots");
    for (int i = 0; i < gifts; ++i) scatter.liwu->AddChild("Gift");
    for (int i = 0; i < 14; ++i) scatter.toshow->AddChild("Slot");
    scatter.test();
    EXPECT_EQ(scatter.liwu->ChildCount(), left);
  }
}

}  // namespace
