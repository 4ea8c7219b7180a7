/*
 * Drives an ActionQueue by hand with PushTime and checks the order in which its steps end, by the
 * letters that they append to a shared string. Pushing on the queue adds a node that waits its
 * turn; pushing on the returned node adds a step that runs beside the first. The last test drives
 * a MonoTimer from a made-up clock instead.
 */
#include "game/core/queue/mono_timer.h"
#include "game/core/queue/steps.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace game {
namespace {

class Queue : public testing::Test {
 protected:
  // A test may have destroyed the object already. The clock is reset because its source refers to
  // a local of the test that set it.
  void TearDown() override {
    if (object) object->DestroyNow();
    DateTime::SetSource({});
  }

  ActionStep Note(char letter) {
    return CallAction([this, letter] { notes += letter; });
  }
  MoveAction Move(float seconds, std::function<void()> end, float delay = 0) {
    return {object, seconds, {2, 0, 0}, {4, 0, 0}, true, std::move(end), false, delay};
  }

  ActionQueue queue;
  std::string notes;
  Handle<Object> object = Object::Create("Moved");
};

TEST_F(Queue, RunsStepsTogetherThenChildrenThenTheNextNode) {
  queue.PushAction(Move(0.5f, [&] { notes += 'm'; }))
      .PushAction(DelayAction(1))
      .Attacth2SelfNextNodeReturnNext({})
      .PushAction(Note('c'));
  queue.PushAction(DelayAction(0.2f));
  queue.PushAction(Note('n'));

  // A step ends only once its time is exceeded, and each node gets the whole of a frame's time.
  for (const char* expected : {"", "", "m", "m", "mcn"}) {
    // The move of 0.5 ends at 0.75 and the delay of 1 at 1.25. That fifth frame then runs the
    // child, outlasts the delay of 0.2 with its full 0.25, and reaches 'n'.
    queue.PushTime(0.25f);
    EXPECT_EQ(notes, expected);
  }
  EXPECT_TRUE(queue.finished());
  EXPECT_FALSE(object->ActiveSelf());
}

TEST_F(Queue, AMoveWaitsOutItsDelayAndOneOfNoLengthArrives) {
  queue.PushAction(Move(0, {}, 0.5f));
  queue.PushTime(0.25f);
  // Still at its own place, not at the move's start of 2: the delay holds back the first position
  // too.
  EXPECT_EQ(object->LocalPosition().x, 0);
  queue.PushTime(0.25f);
  EXPECT_EQ(object->LocalPosition().x, 4);
}

TEST_F(Queue, AnEndActionMayFlushAndRefillItsOwnQueue) {
  queue.PushAction(Move(0, [&] {
    notes += '(';
    // Called from within the outer PushTime, this runs past the delay of 5 and notes 'a' before
    // returning. The outer call then goes on to the 'z' pushed afterwards.
    queue.PushTime(10'000);
    notes += ')';
    queue.PushAction(Note('z'));
  }));
  queue.PushAction(DelayAction(5));
  queue.PushAction(Note('a'));

  queue.PushTime(0.1f);
  EXPECT_EQ(notes, "(a)z");
  EXPECT_TRUE(queue.finished());
}

TEST_F(Queue, StepsEndWithTheirTargetsButConditionsOutlastAFlush) {
  queue.PushAction(Move(5, [&] { notes += 'm'; }))
      .PushAction(ScaleAction(5, {{0, 1}}, {}, {}, object))
      .PushAction(ImageColorAction(object->Add<Image>(), {}, 5))
      .PushAction(CanvasGroupAlphaAction(object->Add<CanvasGroup>(), {}, 5))
      .PushAction(*object, [](float) { return false; });
  // Each step had 5 seconds or an unmet condition to wait for. Losing the object ends them all in
  // one frame, and the move's end action still runs.
  object->DestroyNow();
  queue.PushTime(0.1f);
  EXPECT_EQ(notes, "m");
  EXPECT_TRUE(queue.finished());

  // Tied to no object, this condition has only its own answer to end it, and no amount of time
  // will do.
  queue.PushAction([](float) { return false; });
  queue.PushTime(10'000);
  EXPECT_FALSE(queue.finished());
}

TEST_F(Queue, ATimerCountsWholeSecondsOfTheWallClock) {
  const DateTime start(2026, 3, 2);
  DateTime now = start;
  DateTime::SetSource([&] { return now; });
  auto& timer = object->Add<MonoTimer>();
  std::vector<double> left;
  std::vector<DateTime> ends;
  timer.onUpdate.Add(timer, [&](TimeSpan span) { left.push_back(span.TotalSeconds()); });
  timer.onFinish.Add(timer, [&](DateTime end) { ends.push_back(end); });

  timer.Play(start, TimeSpan::FromSeconds(120));
  // The timer is already running, so this changes nothing: the only end reported is that of the
  // 120 seconds.
  timer.StartOnDisbaled(start, TimeSpan::FromSeconds(5));
  for (const double seconds : {0.5, 1.0, 1.9, 60.0, 300.0, 301.0}) {
    now = start.AddSeconds(seconds);
    Loop::Step(0.01);
  }
  // Whole seconds passed are taken off: 0.5 leaves 120, 1.0 leaves 119, and 1.9 leaves 119 again,
  // which is not repeated.
  EXPECT_THAT(left, testing::ElementsAre(120, 119, 60));
  // The end is the time that was due, not the 300 seconds at which it was noticed, and comes once.
  EXPECT_THAT(ends, testing::ElementsAre(start.AddSeconds(120)));
}

}  // namespace
}  // namespace game
