#include <benchmark/benchmark.h>

#include "allocations.h"
#include "engine/render/draw_list.h"
#include "game/stage/stage_manager.h"
#include "support/made_up_stages.h"

namespace bench {
namespace {

using namespace game;

constexpr float kTapSpacing = 0.5f;
/// By then every effect has been made and every glyph shaped once.
constexpr int kWarmUpFrames = 600;
constexpr int kFrames = 2400;

/// A process has room for one game, so the runs share it.
struct Game {
  Game() { player.SkipFirstRun(); }

  support::MadeUpStages stages;
  support::Player player{stages.Options()};
};

/// A diamond to every fifth tap and a revive point to every twentieth.
std::string StageWith(int taps) {
  std::multimap<float, std::string> items;
  for (int i = 0; i < taps; i += 5) {
    items.emplace(2.25f + kTapSpacing * i, i % 20 == 0 ? "Diamond\tRevive" : "Diamond");
  }
  for (int crown = 1; crown <= 3; ++crown) items.emplace(kTapSpacing * taps * crown / 3, "Crown");
  return support::StageText(2, kTapSpacing, taps, items);
}

/// A frame and its draw list at 540×960, while the stage plays itself.
void StageFrame(benchmark::State& state, LoadType type, int taps, int id) {
  static Game game;
  game.stages.Write(id, StageWith(taps));
  if (!support::PlayStage(game.player, id, type)) return state.SkipWithError("no stage");
  StageManager& stage = *StageManager::Instance();
  stage.autoPlay = true;

  DrawList list;
  std::vector<double> milliseconds;
  size_t drawCalls = 0;
  int64_t idleAllocations = 0;
  const auto frame = [&] {
    const auto hits = [&] { return stage.playerPerfect + stage.diamond + stage.crown; };
    const int hitsBefore = hits();
    const int64_t allocationsBefore = Allocations();
    const auto start = std::chrono::steady_clock::now();
    game.player.Frame();
    Loop::Draw(list, 0.5f);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    if (hits() == hitsBefore) idleAllocations += Allocations() - allocationsBefore;
    drawCalls = std::max(drawCalls, list.batches.size());
    return took.count();
  };
  for (int i = 0; i < kWarmUpFrames; ++i) frame();
  idleAllocations = 0;
  for (auto _ : state) {
    const double seconds = frame();
    state.SetIterationTime(seconds);
    milliseconds.push_back(seconds * 1000);
  }
  if (!stage.Enabled()) return state.SkipWithError("the run ended");

  std::ranges::sort(milliseconds);
  state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
  state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
  state.counters["draw_calls"] = static_cast<double>(drawCalls);
  state.counters["allocations_without_hit"] = static_cast<double>(idleAllocations);
}

void Configure(benchmark::internal::Benchmark* run) {
  run->UseManualTime()->Iterations(kFrames)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(StageFrame, line_100, LoadType::Line, 100, 1)->Apply(Configure);
BENCHMARK_CAPTURE(StageFrame, line_5000, LoadType::Line, 5000, 2)->Apply(Configure);
BENCHMARK_CAPTURE(StageFrame, snake_100, LoadType::Snake, 100, 4)->Apply(Configure);
BENCHMARK_CAPTURE(StageFrame, snake_5000, LoadType::Snake, 5000, 5)->Apply(Configure);

}  // namespace
}  // namespace bench
