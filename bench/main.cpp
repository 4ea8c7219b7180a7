#include <benchmark/benchmark.h>

#include "shared_game.h"

namespace {

std::optional<bench::SharedGame> sharedGame;

}  // namespace

bench::SharedGame& bench::SharedGame::Get() {
  return sharedGame ? *sharedGame : sharedGame.emplace();
}

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  // The game must end while the engine's own statics still stand.
  sharedGame.reset();
}
