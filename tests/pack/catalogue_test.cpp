#include <gmock/gmock.h>

#include "platform/cloud/archive.h"
#include "support/packed_stages.h"

namespace support {
namespace {

using namespace game;
using namespace testing;
using Point = LineRecord::TimePointConfig;
using StageFile = StageLoadWithText::StageFile;
using Unlock = Stage::UnlockType;

// Stage files hold whole milliseconds.
constexpr float kRounding = 0.002f;

auto Between(float low, float high) { return AllOf(Ge(low - kRounding), Le(high + kRounding)); }

float TapsPerSecond(const Stage& stage) {
  const auto taps = TimesOf(*PackedStageFile(stage, LoadType::Line), &Point::input);
  return (taps.size() - 1) / (taps.back() - taps.front());
}

void ExpectPlayableGaps(const std::vector<float>& taps) {
  for (size_t i = 1; i < taps.size(); ++i) {
    const float gap = taps[i] - taps[i - 1];
    EXPECT_THAT(gap, AnyOf(Between(0.22f, 0.29f), Between(0.34f, 3))) << "at " << taps[i];
  }
}

void ExpectRoomAtSections(const StageFile& file) {
  for (const auto& section : std::span(file.sections).subspan(1)) {
    const auto near = [&](const Point& point) {
      return section.startTime - 0.6f + kRounding < point.time &&
             point.time < section.startTime + 1;
    };
    EXPECT_EQ(std::ranges::count_if(file.points, near), 1) << "at " << section.startTime;
  }
}

void ExpectRegularRevives(const StageFile& file, const std::vector<float>& taps) {
  float previous = 0;
  for (const float revive : TimesOf(file, &Point::revive)) {
    EXPECT_THAT(revive - std::exchange(previous, revive), Between(15, 20));
    EXPECT_GE(*std::ranges::upper_bound(taps, revive) - revive, 1 - kRounding) << "at " << revive;
  }
  EXPECT_LE(taps.back() - previous, 20);
}

TEST(Catalogue, EveryStageFileKeepsTheRules) {
  ASSERT_THAT(PackedStages(), Not(IsEmpty()));
  for (const Stage& stage : PackedStages()) {
    SCOPED_TRACE(stage.clipName);
    const auto file = PackedStageFile(stage, stage.mix ? LoadType::Mix : LoadType::Line);
    ASSERT_TRUE(file);
    ASSERT_GE(file->sections.size(), stage.mix ? 2u : 1u);
    const auto taps = TimesOf(*file, &Point::input);
    ExpectPlayableGaps(taps);
    ExpectRoomAtSections(*file);
    ExpectRegularRevives(*file, taps);
    EXPECT_THAT(TimesOf(*file, &Point::crown), ElementsAre(_, _, taps.back()));
    EXPECT_THAT(TimesOf(*file, &Point::diamond),
                AllOf(SizeIs(stage.diamondMaxNum), Each(Lt(taps.back()))));
  }
}

TEST(Catalogue, GetsHarderDownTheList) {
  EXPECT_LT(TapsPerSecond(PackedStages().front()), 1.3f);
  float hardest = 0;
  for (const Stage& stage : PackedStages()) {
    // The game decides where these are listed.
    if (stage.unlockType == Unlock::VIP) continue;
    EXPECT_NEAR(TapsPerSecond(stage), std::max(hardest, 1.f) + 0.2f, 0.4f) << stage.clipName;
    hardest = std::max(hardest, TapsPerSecond(stage));
  }
  EXPECT_GT(hardest, 3.4f);
}

TEST(Catalogue, CrownsAloneOpenEveryCrownGroup) {
  int crowns = 0;
  for (const Stage& stage : PackedStages()) {
    if (stage.unlockType != Unlock::Free && stage.unlockType != Unlock::Crown) continue;
    EXPECT_LE(stage.unlockCrownNum, crowns) << stage.clipName;
    crowns += Stage::crownMaxNum;
  }
}

TEST(Catalogue, HasTheStagesThatTheGameReliesOn) {
  const std::vector<Stage> stages = PackedStages();
  for (const int id : {999, 3, 12, 28}) {
    const auto stage = std::ranges::find(stages, id, &Stage::id);
    ASSERT_NE(stage, stages.end()) << id;
    EXPECT_TRUE(FileExists(ProgramFolder() / fmt::format("data/stage/stage_{}", id)));
    EXPECT_TRUE(FileExists(ProgramFolder() / "data/sounds" / (stage->clipName + ".ogg")));
  }
  EXPECT_THAT(stages,
              Contains(AllOf(Field(&Stage::id, 43), Field(&Stage::unlockType, Unlock::AD))));
}

TEST(Catalogue, EveryCoverOpensUnderItsName) {
  for (const Stage& stage : PackedStages()) {
    const auto bytes =
        ReadFile(ProgramFolder() / fmt::format("cloud/Resources/img/spr_stage_{}", stage.id));
    ASSERT_TRUE(bytes) << bytes.Reason();
    EXPECT_LT(bytes->size(), 1u << 20);
    const auto assets = platform::UnpackArchive(*bytes);
    ASSERT_TRUE(assets) << assets.Reason();
    EXPECT_EQ(assets->at(0).name, fmt::format("spr_Stage_{}.png", stage.id));
  }
}

}  // namespace
}  // namespace support
