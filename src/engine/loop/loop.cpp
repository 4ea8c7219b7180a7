/*
 * Turns clock time and posted events into ordered steps, and paints the outcome separately. `Post`
 * queues events under the mutex; `Frame` takes them out, cuts the time up to the clock's target
 * wherever an event must begin a step, and calls `RunStep` for each piece. Game time lives in
 * `Time`, outside the loop, so `Step` can advance it without a clock. `Draw` layers the world, the
 * UI and the overlay in that order.
 */
#include "engine/loop/loop.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/base/game_time.h"
#include "engine/base/log.h"
#include "engine/loop/frame_clock.h"
#include "engine/render/atlas.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/overlay.h"
#include "engine/render/painter.h"
#include "engine/render/renderer_index.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/task/job.h"
#include "engine/task/scheduler.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

constexpr double kLongestWholeGap = 0.02;
constexpr double kSplitStepsPerSecond = 60;
/// Keeps a step's length above 0 when two events share a stamp.
constexpr double kShortestStep = 1e-5;

std::optional<int> quitStatus;
int targetFrameRate = 60;

/// Moves and the wheel can ride along in any step; everything else begins one at its stamp.
bool BeginsStep(const InputEvent& event) {
  return event.kind != InputEvent::Kind::Move && event.kind != InputEvent::Kind::Wheel;
}

// The overlay has first refusal: what it takes reaches neither `Input` nor the UI. `Input` is
// updated before the UI handlers run, so they read the state that this event brings about. The
// world hears of focus only when it has really changed.
void Deliver(const InputEvent& event) {
  if (Overlay::TakesInput(event)) return;
  const bool focused = Input::Focused();
  Input::Apply(event);
  Guarded([&] { UiSystem::HandleInput(event); });
  if (Input::Focused() != focused) World::DeliverFocus(!focused);
}

// The order is the contract with game code: loads come in at the step's boundary, input is seen
// before updates, and objects are destroyed after the step's updates and scheduled work. Layout
// comes last, to take in what all of these changed.
void RunStep(double end, std::span<const InputEvent> events) {
  Scenes::ApplyPendingLoads();
  // Before the time moves: what a tap sets off is scheduled at the tap's own time.
  Input::BeginStep();
  Overlay::BeginStep();
  for (const InputEvent& event : events) Deliver(event);
  MainThread::RunPosted();

  Time::BeginStep(end);
  World::RunStarts();
  World::RunUpdates();
  Scheduler::RunDue();
  World::RunLateUpdates();
  Scheduler::RunEndOfFrame();
  World::DestroyDoomed();
  World::FreeDestroyed();
  Guarded(UiSystem::Layout);
}

/// Where a step that wants to run from `now` to `goal` ends.
double StepEnd(double now, double goal) {
  // A gap of 0.05 s gives ceil(3 - 0.000001) = 3, so this step ends a third of the way along; the
  // caller asks again for the rest. Without the small subtraction, a product rounded to just over
  // 3 would make four steps.
  const double gap = goal - now;
  if (gap <= kLongestWholeGap) return std::max(goal, now + kShortestStep);
  return now + gap / std::ceil(gap * kSplitStepsPerSecond - 1e-6);
}

}  // namespace

void Loop::Quit(int exitStatus) { quitStatus = exitStatus; }
std::optional<int> Loop::QuitRequested() { return quitStatus; }
void Loop::SetTargetFrameRate(int framesPerSecond) { targetFrameRate = framesPerSecond; }
int Loop::TargetFrameRate() { return targetFrameRate; }

// Starts at the game time already reached, so a new loop carries on from there.
Loop::Loop(const Clock& clock) : clock_(std::make_unique<FrameClock>(clock, Time::Exact())) {}
Loop::~Loop() = default;

void Loop::Post(InputEvent event) {
  const std::scoped_lock lock(mutex_);
  posted_.push_back(std::move(event));
}

void Loop::Frame() {
  taken_.clear();
  {
    // The lock covers the swap alone. Steps run without it, so game code may call `Post` during a
    // step; such an event waits for the next frame.
    const std::scoped_lock lock(mutex_);
    taken_.swap(posted_);
  }
  const double target = clock_->Advance();
  // An event stamped after the clock was read counts as happening at the target, so it cannot pull
  // the game ahead of it.
  const auto timeOf = [&](const InputEvent& event) {
    return std::min(clock_->At(event.stamp), target);
  };

  auto next = taken_.begin();
  while (Time::Exact() < target || next != taken_.end()) {
    auto last = std::find_if(next, taken_.end(), BeginsStep);
    // With the game at 10.000, a press at 10.005 and a target of 10.016, the press is not due yet:
    // a first step runs to 10.005 without it. It is then due, and is delivered at the start of the
    // step from 10.005 to 10.016.
    if (last != taken_.end() && timeOf(*last) <= Time::Exact()) ++last;
    const auto following = std::find_if(last, taken_.end(), BeginsStep);
    const double goal = following == taken_.end() ? target : timeOf(*following);
    RunStep(StepEnd(Time::Exact(), goal), {std::exchange(next, last), last});
  }
  Guarded([] { afterFrame(); });
}

void Loop::Step(double seconds) { RunStep(Time::Exact() + seconds, {}); }

void Loop::Draw(DrawList& list, float scale) {
  const Camera* camera = Camera::Main();
  list.Reset(camera ? camera->background : kBlack);
  Painter painter(list, scale);
  if (camera) Guarded([&] { RendererIndex::Draw(painter, *camera); });

  // Runs before the UI and again before the overlay, since the pass before may leave its own view,
  // opacity or blend behind. One UI unit is 192 pixels, so the screen is 5.625 by 10 units.
  const auto beginUi = [&] {
    painter.SetView(Affine::From({0, 0}, 0, Vec2(kPixelsPerUnit)));
    painter.SetOpacity(1);
    painter.SetBlend(Blend::Normal);
  };
  beginUi();
  Guarded([&] { UiSystem::Draw(painter); });
  beginUi();
  Overlay::Draw(painter);
}

void Loop::Prepare(const Object& root) {
  const float scale = Atlas::Instance().Scale();
  if (scale <= 0) return;
  // The list is thrown away; the drawing is done for what it leaves in the atlas.
  DrawList scratch;
  Painter painter = Painter::OutOfSight(scratch, scale);
  painter.SetView(Affine::From({0, 0}, 0, Vec2(kPixelsPerUnit)));
  Guarded([&] { UiSystem::DrawOutOfSight(painter, root); });
}

void Loop::PrepareGlyphs(const Text& label, std::string_view characters) {
  const float scale = Atlas::Instance().Scale();
  if (scale <= 0 || characters.empty()) return;
  DrawList scratch;
  Painter painter = Painter::OutOfSight(scratch, scale);
  painter.SetView(Affine::From({0, 0}, 0, Vec2(kPixelsPerUnit)));
  painter.SetTransform(label.Owner().ToWorld());
  TextLayout(characters, label.Style()).Draw(painter, {0, 0}, kWhite);
}

void Loop::Shutdown() {
  if (Input::Focused()) Deliver({InputEvent::Kind::FocusLost});
  World::DeliverQuit();
  Guarded([] { afterFrame(); });
  // The newest first: the managers that the others rely on are the oldest.
  while (!World::Roots().empty()) World::Roots().back()->DestroyNow();
  World::FreeDestroyed();
  // Focus is static and outlives this loop, so it returns to its initial value for the next one.
  // Going straight to `Input` keeps the world from being told.
  Input::Apply({InputEvent::Kind::FocusGained});
}

}  // namespace engine
