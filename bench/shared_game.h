#pragma once

#include "support/made_up_stages.h"

namespace bench {

/// A process has room for one game, so the benchmarks share it.
struct SharedGame {
  /// Made at the first call, and ended when the last benchmark has run.
  static SharedGame& Get();

  SharedGame() { player.SkipFirstRun(); }

  support::MadeUpStages stages;
  support::Player player{stages.Options()};
};

}  // namespace bench
