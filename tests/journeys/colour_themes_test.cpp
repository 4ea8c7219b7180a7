#include <gmock/gmock.h>

#include "game/data/stage.h"
#include "game/data/stage_color_config.h"
#include "support/stage_run.h"

namespace support {
namespace {

using namespace game;

constexpr int kTaps = 20;
constexpr std::initializer_list<int> kOrdinaryThemes{0, 1, 2, 3, 4};
/// The table holds two themes for the festival.
constexpr std::initializer_list<int> kFestivalThemes{5, 6};

struct ThemeCase {
  const char* name;
  int stage;
  Festival festival;
  std::initializer_list<int> themes;

  friend void PrintTo(const ThemeCase& given, std::ostream* out) { *out << given.name; }
};

/// Stages 15 to 18 take the festival's themes by their ids alone, others by being Christmas ones.
const ThemeCase kCases[] = {
    {"Stage14", 14, Festival::None, kOrdinaryThemes},
    {"Stage15", 15, Festival::None, kFestivalThemes},
    {"Stage18", 18, Festival::None, kFestivalThemes},
    {"Stage19", 19, Festival::None, kOrdinaryThemes},
    {"ChristmasStage", 1, Festival::Christmas, kFestivalThemes},
    {"HalloweenStage", 1, Festival::Ghost, kOrdinaryThemes},
};

class ColourThemes : public StageRun, public testing::WithParamInterface<ThemeCase> {
 protected:
  void PlayTheCase() {
    const ThemeCase& given = GetParam();
    // The game has no stage 18, the last of the range, so the test lists one like stage 14.
    if (given.stage == 18) stages.AddStage(18, 14);
    stages.Write(given.stage, StageText(2, 0.5f, kTaps));
    Start();
    Facade::Instance().GetStageByID(given.stage)->festival = given.festival;
    Facade::Instance().UnlockStageBySaveDataLoad(given.stage);
    ASSERT_TRUE(PlayStage(*player, given.stage, LoadType::Line));
    taps = Now().taps;
    ASSERT_EQ(taps.size(), kTaps);
  }
};

TEST_P(ColourThemes, ChangeAtEveryFifthComboToAnotherOfTheStagesOwn) {
  ASSERT_NO_FATAL_FAILURE(PlayTheCase());
  const std::set<int> own(GetParam().themes);
  std::vector<int> changedAt;
  for (int hit = 1; hit <= kTaps; ++hit) {
    const int before = Manager().nowStageColorIndex;
    Tap({taps[hit - 1]});
    player->Wait(0.1);
    ASSERT_EQ(Now().combo, hit);
    const int after = Manager().nowStageColorIndex;
    if (after == before) continue;
    changedAt.push_back(hit);
    EXPECT_TRUE(own.contains(after)) << "theme " << after << " at combo " << hit;
  }
  EXPECT_THAT(changedAt, testing::ElementsAre(5, 10, 15, 20));

  // The sweep ends on the new theme.
  player->Wait(1);
  const Color shown = Manager().mainCamera->background;
  const Color last = StageManager::stageColorConfig->At(Manager().nowStageColorIndex).background;
  EXPECT_THAT((std::array{shown.r, shown.g, shown.b}),
              testing::Pointwise(testing::FloatNear(1e-6f), {last.r, last.g, last.b}));

  // Many more changes reach every theme of the set, and never stay on one.
  std::set<int> reached;
  for (int change = 0; change < 200; ++change) {
    const int before = Manager().nowStageColorIndex;
    Facade::Instance().UpdateStageCombo(5 * (change + 1));
    const int after = Manager().nowStageColorIndex;
    ASSERT_NE(after, before);
    ASSERT_TRUE(own.contains(after)) << after;
    reached.insert(after);
  }
  EXPECT_EQ(reached, own);
}

INSTANTIATE_TEST_SUITE_P(Stage, ColourThemes, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace support
