// What the event bus costs: a raise, and a listener that comes and goes as a pooled list row does.

#include <benchmark/benchmark.h>

#include "allocations.h"
#include "game/core/events/event_handler.h"

namespace bench {
namespace {

using namespace game;

struct Row : Tracked {
  void OnGotCup(int cup, bool got) { heard += cup + got; }
  int heard = 0;
};

void BusRaise(benchmark::State& state) {
  // The vector has its full size before a row is registered, so no row moves while it listens.
  std::vector<Row> rows(static_cast<size_t>(state.range(0)));
  for (Row& row : rows) EventHandler::RegisterEvent(EventConst::OnGotCup, row, &Row::OnGotCup);
  // One raise before the count starts keeps the cost of a first raise out of the figure.
  EventHandler::ExecuteEvent(EventConst::OnGotCup, 1, true);

  const int64_t before = Allocations();
  for (auto _ : state) EventHandler::ExecuteEvent(EventConst::OnGotCup, 1, true);
  // The total is divided by the iterations: 50 allocations over 100 raises show as 0.5.
  state.counters["allocations"] = benchmark::Counter(static_cast<double>(Allocations() - before),
                                                     benchmark::Counter::kAvgIterations);
  // The rows die with this function, so they leave the bus first; the next run then raises to its
  // own rows alone.
  for (Row& row : rows) EventHandler::UnregisterEvent(EventConst::OnGotCup, row);
}
BENCHMARK(BusRaise)->Arg(1)->Arg(50);

void BusComeAndGo(benchmark::State& state) {
  Row row;
  const auto comeAndGo = [&] {
    EventHandler::RegisterEvent(EventConst::OnGotCup, row, &Row::OnGotCup);
    EventHandler::UnregisterEvent(EventConst::OnGotCup, row, &Row::OnGotCup);
  };
  // Ten uncounted rounds come first, so that the figure shows a bus already in use and not its
  // first registration.
  for (int i = 0; i < 10; ++i) comeAndGo();

  const int64_t before = Allocations();
  for (auto _ : state) comeAndGo();
  state.counters["allocations"] = benchmark::Counter(static_cast<double>(Allocations() - before),
                                                     benchmark::Counter::kAvgIterations);
}
BENCHMARK(BusComeAndGo);

}  // namespace
}  // namespace bench
