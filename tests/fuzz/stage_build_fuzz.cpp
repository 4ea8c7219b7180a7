#include "game/data/ktr_resource_manager.h"
#include "support/made_up_stages.h"

/// The input is a downloaded stage file, which the running game loads and begins to play. Its
/// length chooses the map type.
extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
  using namespace support;
  constexpr int kID = MadeUpStages::kIDs[0];
  [[clang::no_destroy]] static const MadeUpStages stages;
  [[clang::no_destroy]] static Player player(stages.Options());

  stages.Write(kID, {data, size});
  std::error_code ignored;
  remove_all(game::KTRResourceManager::stagePath(), ignored);
  if (PlayStage(player, kID, static_cast<game::LoadType>(size % 3))) {
    std::vector<float> taps = ReportStage()->taps;
    std::erase_if(taps, [](float time) { return time > 20; });
    TapAt(player, taps);
    player.Wait(3);
  }
  player.TakeEvents();
  for (const std::string& error : player.TakeErrors()) {
    if (error.starts_with("Used an empty")) std::abort();
  }
  return 0;
}
