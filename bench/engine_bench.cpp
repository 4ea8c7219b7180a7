/*
 * Measures an engine step together with its draw list, and the allocations made on this thread
 * meanwhile. The scene is built first, then run for twenty uncounted frames, then timed, and the
 * loop is shut down at the end.
 */
#include <benchmark/benchmark.h>

#include "allocations.h"
#include "engine/engine.h"
#include "engine/render/draw_list.h"

namespace bench {
namespace {

using namespace engine;

class Drifter final : public Component {
  void Update() override {
    const Vec2 moved = Vec2(Owner().LocalPosition()) + Vec2(0, Time::Delta());
    // Past 5 a sprite drops by 10, so 5.02 becomes -4.98 and the number in view holds steady.
    Owner().SetLocalPosition(moved.y > 5 ? moved - Vec2(0, 10) : moved);
  }
};

Object& Sparkle(Vec2 position) {
  Object& object = Object::Create("Sparkle");
  object.Add<SpriteRenderer>("sparkle");
  object.SetPosition(position);
  return object;
}

/// A step and its draw list, with 500 sprites moving in view and 5,000 lying idle out of it.
void EngineStep(benchmark::State& state) {
  Object::Create("Camera").Add<Camera>();
  for (int i = 0; i < 5000; ++i) Sparkle({0, 10 + i}).Add<Component>();
  for (int i = 0; i < 500; ++i)
    Sparkle({Random::Range(-2.5f, 2.5f), Random::Range(-5.f, 5.f)}).Add<Drifter>();
  DrawList list;
  const auto frame = [&] {
    Loop::Step(1 / 60.0);
    Loop::Draw(list, 0.5f);
  };
  for (int i = 0; i < 20; ++i) frame();

  const int64_t before = Allocations();
  for (auto _ : state) frame();
  const int64_t allocations = Allocations() - before;
  // This is the total over the whole run, not an average per frame.
  state.counters["allocations"] = static_cast<double>(allocations);
  // The list holds the last frame, at four vertices a sprite: 2,000 vertices read as 500.
  state.counters["sprites"] = static_cast<double>(list.vertices.size()) / 4;
  Loop::Shutdown();
}
BENCHMARK(EngineStep)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
