#include <benchmark/benchmark.h>

#include <ctime>

#include "engine/render/draw_list.h"
#include "game/core/facade.h"
#include "game/core/ui_manager.h"
#include "game/data/ktr_resource_manager.h"
#include "game/data/stage_config.h"
#include "game/data/stage_table.h"
#include "game/home/buttons/stage_button_ui.h"
#include "game/home/list/home_panel_stage_button_pool.h"
#include "game/home/list/music_list_panel.h"
#include "game/home/stage_menu_panel.h"
#include "shared_game.h"

namespace bench {
namespace {

using namespace game;

/// The fastest that a finger can throw the list, in pixels a second.
constexpr float kFling = 9000;
/// Enough to cross 1,000 rows.
constexpr int kFrames = 2400;
/// The home page opens for a second, as the player sees it, before the finger throws the list.
constexpr int kOpeningFrames = 60;

/// Unlike the wall clock, this does not count the time that other programs take from the thread.
double ThreadSeconds() {
  timespec now;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

/// The game's own stages over and over, each with a title of its own and its cover loaded.
std::shared_ptr<StageConfig> TableOf(int count) {
  Facade& facade = Facade::Instance();
  const auto& stages = facade.stageConfig->stageList;
  // Once, as the game does: a cover loaded again is a new picture for the atlas.
  for (const auto& stage : stages) {
    if (!stage->stageimage) facade.TryLoadStageImage(stage->id);
  }
  // They come one after another, in the order in which the home page asks for them.
  SharedGame::Get().player.WaitFor([&] {
    return std::ranges::all_of(stages,
                               [](const auto& stage) { return stage->stageimage != nullptr; });
  });

  StageTable table;
  for (int i = 0; i < count; ++i) {
    Stage stage = *stages[i % stages.size()];
    stage.id = 1000 + i;
    stage.Serialnumber = std::to_string(i + 1);
    stage.stageName += fmt::format(" {}", i + 1);
    table.rows.push_back({stage});
  }
  auto config = std::make_shared<StageConfig>(table, *facade.playerData);
  // Loading bunches a long table's VIP stages near its top. A pool grows to the most rows of its
  // kind that are near the view at once, so only lists in the same order compare.
  std::ranges::sort(config->stageList, {}, [](const Handle<Stage>& stage) { return stage->id; });
  for (const auto& stage : config->stageList) {
    stage->stageimage = stages[(stage->id - 1000) % stages.size()]->stageimage;
  }
  // No songs are to be fetched for these rows.
  KTRResourceManager::preLoadStageList.clear();
  return config;
}

/// A frame and its draw list at 540×960, while the list flies from one end to the other.
void HomeFling(benchmark::State& state) {
  support::Player& player = SharedGame::Get().player;
  if (!player.Menu()) return state.SkipWithError("no menu");
  Facade& facade = Facade::Instance();
  if (facade.gameState == Facade::GameState::Play) facade.Stage2MenuScene();
  player.Wait(2);
  if (!player.ClosePopUps()) return state.SkipWithError("the menu is covered");
  DrawList list;
  // The window has shown the menu before a finger comes down on it.
  Loop::Draw(list, 0.5f);

  // A second home page stands in for the game's own.
  const auto config = TableOf(static_cast<int>(state.range(0)));
  facade.CloseHomePanel();
  const auto home = Instantiate<HomePanelStageButtonPool>("pfb_NewHomePanel");
  home->Init(*config, Instantiate("MoreSongs", &home->contentNode->Owner()));
  // As start-up does while the menu loads.
  home->ReadyForShow();
  const size_t buttonsMade = home->Owner().GetAllInChildren<StageButtonUI>().size();
  home->ShowFestivalLook(false);
  home->Owner().SetActive(true);
  home->childMusicListPanel->scroll->SetVerticalPosition(0);
  ScrollView& rows = *home->childMusicListPanel->sr;
  double openingMilliseconds = 0;
  for (int frame = 0; frame < kOpeningFrames; ++frame) {
    const double start = ThreadSeconds();
    player.Frame();
    Loop::Draw(list, 0.5f);
    if (frame > 0)
      openingMilliseconds = std::max(openingMilliseconds, (ThreadSeconds() - start) * 1000);
  }

  std::vector<double> milliseconds;
  size_t drawCalls = 0;
  float direction = 1;
  for (auto _ : state) {
    if (rows.VerticalPosition() <= 0) direction = -1;
    if (rows.VerticalPosition() >= 1) direction = 1;
    rows.velocity.y = direction * kFling;
    const double start = ThreadSeconds();
    player.Frame();
    Loop::Draw(list, 0.5f);
    const double took = ThreadSeconds() - start;
    state.SetIterationTime(took);
    milliseconds.push_back(took * 1000);
    drawCalls = std::max(drawCalls, list.batches.size());
  }

  // Its first frame lays out and draws the page as a whole: that is opening it, not flinging.
  state.counters["opening_worst_ms"] = openingMilliseconds;
  std::ranges::sort(milliseconds);
  state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
  state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
  state.counters["worst_ms"] = milliseconds.back();
  state.counters["draw_calls"] = static_cast<double>(drawCalls);
  state.counters["buttons_before"] = static_cast<double>(buttonsMade);
  state.counters["buttons"] =
      static_cast<double>(home->Owner().GetAllInChildren<StageButtonUI>().size());
  home->Owner().DestroyNow();
  facade.ShowHomePanel();
}
BENCHMARK(HomeFling)->Arg(24)->Arg(1000)->UseManualTime()->Iterations(kFrames)->Unit(
    benchmark::kMillisecond);

}  // namespace
}  // namespace bench
