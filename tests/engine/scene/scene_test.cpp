/*
 * Steps the engine and checks when hooks, tasks, delayed calls, scene loads and animation events
 * take effect. Hooks, coroutines and callbacks append short words to one shared string, so a
 * single comparison shows both what ran and in which order. Words that appear before the first
 * call to Steps were written at once, inside the call that caused them. The string outlives a
 * test, so the fixture empties it before each one.
 */
#include "engine/task/scheduler.h"
#include "support/engine_test.h"

namespace engine {
namespace {

std::string trace;
std::string TakeTrace() { return std::exchange(trace, ""); }

class Tracer final : public Component {
 public:
  explicit Tracer(std::string name, int order = 0) : name(std::move(name)), order_(order) {}
  // Public so that a builder can rename the component before its first hook writes the name.
  std::string name;

 private:
  void Note(const char* hook) const { trace += fmt::format("{}.{} ", name, hook); }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("on"); }
  void OnStart() override { Note("start"); }
  void Update() override { Note("update"); }
  void LateUpdate() override { Note("late"); }
  void OnDisable() override { Note("off"); }
  void OnDestroy() override { Note("destroy"); }
  int Order() const override { return order_; }

  int order_;
};

// Never returns, so it ends only when it is stopped from outside. Its first word is written inside
// StartTask, since the body runs at once up to its first wait.
Task TraceFrames() {
  for (;;) {
    trace += "task ";
    co_await EndOfFrame();
    trace += "end ";
    co_await NextFrame();
  }
}

Async<int> AfterASecond(int value) {
  co_await WaitSeconds(1);
  co_return value;
}

Task Add(int* sum) {
  *sum += co_await AfterASecond(1);
  *sum += co_await AfterASecond(2);
}

// Taken by value, the handle lives in the coroutine's frame across the wait, during which the
// object may go.
Task Use(Handle<Object> object) {
  co_await NextFrame();
  object->SetActive(true);
}

class Scene : public support::EngineTest {
  void SetUp() override { trace.clear(); }
};

TEST_F(Scene, AStepRunsItsPhasesInOrder) {
  Object& object = Object::Create("");
  object.Add<Tracer>("a");
  object.Add<Tracer>("b", -1).StartTask(TraceFrames());
  EXPECT_EQ(TakeTrace(), "a.create a.on b.create b.on task ");
  Steps(1);
  // Starts follow the order of adding, but both update phases follow Order, so b with -1 precedes
  // a.
  EXPECT_EQ(TakeTrace(), "a.start b.start b.update a.update b.late a.late end ");
  // Destruction is deferred: the next step still runs its phases, then both components go off
  // before either is destroyed. The second step adds nothing.
  object.Destroy();
  Steps(2);
  EXPECT_EQ(trace, "b.update a.update task b.late a.late end a.off b.off a.destroy b.destroy ");
}

TEST_F(Scene, HooksWaitForTheBuilderAndForActivation) {
  Object& root = Object::Build("", nullptr, [](Object& object) {
    object.Add<Tracer>("unset").name = "root";
    Object& child = object.AddChild("hidden");
    child.Add<Tracer>("child");
    child.SetActive(false);
  });
  EXPECT_EQ(TakeTrace(), "root.create root.on ");
  root.Find("hidden")->SetActive(true);
  // The root is already active, so this must not add a second "on".
  root.SetActive(true);
  root.SetActive(false);
  EXPECT_EQ(trace, "child.create child.on root.off child.off ");
}

TEST_F(Scene, TasksEndWithActivityAndDelayedCallsWithTheirOwner) {
  Object& object = Object::Create("");
  auto& owner = object.Add<Component>();
  int sum = 0, calls = 0;
  const TaskHandle task = owner.StartTask(Add(&sum));
  owner.After(2, [&] { ++calls; });
  owner.After(4, [&] { ++calls; });
  Steps(90);
  // Cuts the task off in its second wait, so the 2 is never added to the sum.
  object.SetActive(false);
  Steps(90);
  EXPECT_FALSE(task.Running());
  object.Destroy();
  Steps(90);
  EXPECT_EQ(sum, 1);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Scheduler::Count(), 0);
}

TEST_F(Scene, AStaleHandleReadsAsNoneAndItsUseIsOnlyAnErrorLine) {
  int errors = 0;
  const auto subscription = Log::Subscribe([&](Log::Level, std::string_view) { ++errors; });
  const Handle<Object> gone = Object::Create("");
  Object::Create("").Add<Component>().StartTask(Use(gone));
  gone->DestroyNow();
  Object::Create("takes the freed slot");
  EXPECT_FALSE(gone);
  Steps(2);
  EXPECT_EQ(errors, 1);
}

TEST_F(Scene, ReparentingKeepsTheWorldPlace) {
  Object& parent = Object::Create("");
  parent.SetPosition(Vec3(1, 2, 3));
  parent.SetLocalAngle(-90);
  parent.SetLocalScale(2);
  Object& child = Object::Create("");
  child.SetPosition(Vec2(5, 2));
  child.SetParent(&parent);
  EXPECT_EQ(parent.Angle(), 270);
  // The offset (4, 0, -3) turned by +90 is (0, 4, -3), and halving x and y gives (0, 2, -3).
  EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(0, 2, -3)), 1e-5);
  parent.SetLocalAngle(0);
  EXPECT_LT(glm::distance(child.Position(), Vec3(1, 6, 0)), 1e-5);
}

TEST_F(Scene, AHeldLoadWaitsAndSparesWhatIsKept) {
  Scenes::Register("Next", [] {
    Object::Create("").Add<Tracer>("a");
    Object::Create("").Add<Tracer>("first", -1);
  });
  const Handle<Object> old = Object::Create(""), kept = Object::Create("");
  kept->KeepAcrossScenes();
  const auto load = Scenes::LoadHeld("Next");
  // The load is not yet marked done while this callback runs, hence "loaded" and not "late".
  Scenes::onLoaded.Add(*kept,
                       [&](const std::string&) { trace += load->done ? "late " : "loaded "; });
  Steps(3);
  EXPECT_EQ(load->progress, 0.9f);
  EXPECT_TRUE(old);
  load->allowActivation = true;
  Steps(1);
  EXPECT_THAT(trace, testing::StartsWith("first.create first.on a.create a.on loaded "));
  EXPECT_TRUE(load->done && kept && !old);
}

TEST_F(Scene, AnimationEventsFireInOrderAtAnySpeed) {
  auto& animator = Object::Create("").Add<Animator>();
  // The events are defined out of order, yet must fire by time even when the clip is over within
  // three steps.
  animator.Define("show", 1).At(1, [] { trace += "b"; }).At(0.2f, [] { trace += "a"; });
  animator.speed = 500;
  animator.Play("show");
  Steps(3);
  EXPECT_EQ(trace, "ab");
  EXPECT_FALSE(animator.IsPlaying());
}

}  // namespace
}  // namespace engine
