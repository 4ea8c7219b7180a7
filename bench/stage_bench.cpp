/*
 * Times frames of a short and a long generated stage, for each of two load types, to show whether
 * a frame's cost grows with the stage's length. `StageWith` builds the stage text, which is
 * written and started under the next id of a list. `Measure` then runs frames while the stage
 * plays itself, first as a warm-up whose result is dropped, then for the figures, which end up as
 * benchmark counters.
 */
#include <benchmark/benchmark.h>

#include "allocations.h"
#include "engine/render/draw_list.h"
#include "game/stage/stage_manager.h"
#include "shared_game.h"

namespace bench {
namespace {

using namespace game;

constexpr float kTapSpacing = 0.5f;
/// By then every effect has been made and every glyph shaped once.
constexpr int kWarmUpFrames = 600;
constexpr int kFrames = 2400;

/// A diamond to every fifth tap and a revive point to every twentieth.
std::string StageWith(int taps) {
  // For 100 taps this makes 20 diamonds, five of them with a revive, the first at 2.25, and crowns
  // near 16.67, 33.33 and 50.
  std::multimap<float, std::string> items;
  for (int i = 0; i < taps; i += 5) {
    items.emplace(2.25f + kTapSpacing * i, i % 20 == 0 ? "Diamond\tRevive" : "Diamond");
  }
  for (int crown = 1; crown <= 3; ++crown) items.emplace(kTapSpacing * taps * crown / 3, "Crown");
  return support::StageText(2, kTapSpacing, taps, items);
}

struct Costs {
  /// Of every frame, from the cheapest.
  std::vector<double> milliseconds;
  size_t drawCalls = 0;
  int64_t allocationsWithoutHit = 0;

  // Needs `milliseconds` sorted and not empty, and `percent` below 100: of 2400 frames, 50 picks
  // index 1200 and 99 picks 2376.
  double Percentile(size_t percent) const {
    return milliseconds[milliseconds.size() * percent / 100];
  }
};

/// Frames and their draw lists at 540×960, while the running stage plays itself.
Costs Measure(support::Player& player, DrawList& list, int frames) {
  const StageManager& stage = *StageManager::Instance();
  const auto hits = [&] { return stage.playerPerfect + stage.diamond + stage.crown; };
  Costs costs;
  for (int i = 0; i < frames; ++i) {
    const int hitsBefore = hits();
    const int64_t allocationsBefore = Allocations();
    const auto start = std::chrono::steady_clock::now();
    player.Frame();
    Loop::Draw(list, 0.5f);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    // A frame that scored a hit is still timed, but its allocations are left out. The count is
    // read before `push_back`, whose own growth would add to it.
    if (hits() == hitsBefore) costs.allocationsWithoutHit += Allocations() - allocationsBefore;
    costs.drawCalls = std::max(costs.drawCalls, list.batches.size());
    costs.milliseconds.push_back(took.count());
  }
  std::ranges::sort(costs.milliseconds);
  return costs;
}

void StageFrame(benchmark::State& state) {
  auto& [stages, player] = SharedGame::Get();
  DrawList list;
  // Moves on by one with each stage played, so an iteration uses four ids. It is not reset between
  // iterations, so a second would go past those four.
  const int* id = support::MadeUpStages::kIDs;
  for (auto _ : state) {
    for (const LoadType type : {LoadType::Line, LoadType::Snake}) {
      double smallMedian = 0;
      for (const int taps : {100, 5000}) {
        stages.Write(*id, StageWith(taps));
        if (!support::PlayStage(player, *id++, type)) return state.SkipWithError("no stage");
        StageManager::Instance()->autoPlay = true;
        Measure(player, list, kWarmUpFrames);
        const Costs costs = Measure(player, list, kFrames);
        if (!StageManager::Instance()->Enabled()) return state.SkipWithError("the run ended");

        const std::string name = fmt::format("{}{}_", ToString(type), taps);
        state.counters[name + "median_ms"] = costs.Percentile(50);
        state.counters[name + "p99_ms"] = costs.Percentile(99);
        state.counters[name + "draw_calls"] = static_cast<double>(costs.drawCalls);
        state.counters[name + "allocations"] = static_cast<double>(costs.allocationsWithoutHit);
        if (taps == 100) smallMedian = costs.Percentile(50);
      }
      // A long stage should cost a frame about as much as a short one.
      state.counters[fmt::format("{}_5000_to_100", ToString(type))] =
          state.counters[fmt::format("{}5000_median_ms", ToString(type))] / smallMedian;
    }
  }
}
BENCHMARK(StageFrame)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench
