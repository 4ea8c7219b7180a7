/*
 * Checks the packed stages, songs, tables and covers against the rules that keep them playable and
 * readable by the game. Most tests walk PackedStages, load one kind of file for each stage and
 * hand it to helpers that work on plain lists of times in seconds. The order of the stages matters
 * too, since difficulty and crown costs are judged down the list.
 */
#include <gmock/gmock.h>

#include <future>

#include "engine/audio/audio_clip.h"
#include "game/data/cloud_save/leaderboard_ids.h"
#include "game/economy/festival/festival_tables.h"
#include "game/economy/wheel/lottery_config.h"
#include "game/services/remote_values.h"
#include "pack/music/mastering.h"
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
// The figure climbs this fast on a break line, so a target's bar is the merge distance over it.
constexpr float kUpSpeed = 5;
// A snake's road fades out over its last 7 s.
constexpr float kShortestSnake = 7;

// Both ends are included and widened by 2 ms, because a gap is the difference of two rounded
// times. Between(0.22f, 0.29f) takes 0.218 to 0.292.
auto Between(float low, float high) { return AllOf(Ge(low - kRounding), Le(high + kRounding)); }

// Counts the gaps, not the taps: five taps from 2 s to 4 s make 2 per second. It needs at least
// two taps at different times.
float TapsPerSecond(const Stage& stage) {
  const auto taps = TimesOf(*PackedStageFile(stage, LoadType::Line), &Point::input);
  return (taps.size() - 1) / (taps.back() - taps.front());
}

void ExpectPlayableGaps(const std::vector<float>& taps) {
  for (size_t i = 1; i < taps.size(); ++i) {
    const float gap = taps[i] - taps[i - 1];
    // The hole between the two ranges is where the merge distance lies, so a gap such as 0.31 s,
    // which could be read as grouped or single, is refused.
    EXPECT_THAT(gap, AnyOf(Between(0.22f, 0.29f), Between(0.34f, 3))) << "at " << taps[i];
  }
}

void ExpectRoomAtSections(const StageFile& file) {
  // The first section is skipped. For one that starts at 30 s, exactly one point of whatever kind
  // may lie between 29.402 and 31, ends excluded.
  for (const auto& section : std::span(file.sections).subspan(1)) {
    const auto near = [&](const Point& point) {
      return section.startTime - 0.6f + kRounding < point.time &&
             point.time < section.startTime + 1;
    };
    EXPECT_EQ(std::ranges::count_if(file.points, near), 1) << "at " << section.startTime;
  }
}

std::string PackedStageText(const Stage& stage) {
  for (const char* folder : {"data/stage", "cloud/Resources/stage"}) {
    if (const auto text = ReadFile(ProgramFolder() / folder / stage.diyStageFileName)) return *text;
  }
  // An empty text fails the caller's check for a final newline, so a stage found in neither folder
  // is reported.
  return "";
}

/// The song as the player hears it: left and right in turn.
std::vector<float> PackedSong(const Stage& stage) {
  auto bytes = ReadFile(ProgramFolder() / "data/sounds" / (stage.clipName + ".ogg"));
  if (!bytes) {
    const auto archive = ReadFile(ProgramFolder() / "cloud/Resources/clips" / stage.clipName);
    const auto assets = platform::UnpackArchive(archive ? *archive : "");
    // Each failure in this function gives no samples, which the caller sees as a song of 0 s, too
    // short to pass.
    if (!assets || assets->empty()) return {};
    bytes = assets->front().bytes;
  }
  const auto clip = engine::AudioClip::FromBytes(stage.clipName, *std::move(bytes));
  if (!clip) return {};
  // The spare 4096 frames leave room for a full-sized read even at the end of the song, where the
  // loop still has to ask once more to get 0. The resize below cuts off what was not filled.
  std::vector<float> stereo(2 * size_t((*clip)->Frames()) + 2 * 4096);
  engine::AudioDecoder decoder(**clip);
  size_t frames = 0;
  // Read counts frames, and a frame is two floats, hence the doubled offsets.
  while (const size_t read = decoder.Read(std::span(stereo).subspan(2 * frames, 2 * 4096))) {
    frames += read;
  }
  stereo.resize(2 * frames);
  return stereo;
}

/// Where the section that holds `time` starts and ends.
std::pair<float, float> SectionAround(const StageFile& file, float time) {
  // With sections at 0, 30 and 50 and the last point at 80, time 35 gives 30 to 50, and time 50
  // gives 50 to 80. The sections must be in time order, since the last start that fits wins.
  float start = 0, end = file.points.back().time;
  for (const auto& section : file.sections) {
    if (section.startTime <= time) {
      start = section.startTime;
    } else {
      end = std::min(end, section.startTime);
    }
  }
  return {start, end};
}

void ExpectRegularRevives(const StageFile& file, const std::vector<float>& taps) {
  float previous = 0;
  for (const float revive : TimesOf(file, &Point::revive)) {
    // The exchange hands back the old revive while storing the new one. As `previous` begins at 0,
    // the first revive is measured from the start: 17 and 35 give gaps of 17 and 18.
    EXPECT_THAT(revive - std::exchange(previous, revive), Between(15, 20));
    const auto next = std::ranges::upper_bound(taps, revive);
    // Without a tap before the revive, next[-1] below would read in front of the list.
    ASSERT_NE(next, taps.begin());
    EXPECT_GE(*next - revive, 1 - kRounding) << "at " << revive;
    // A revive replays the section from the tap before it.
    EXPECT_GT(next[-1], SectionAround(file, revive).first) << "at " << revive;
  }
  // The end of the stage counts as well: after a last revive at 35 s, the last tap may come no
  // later than 55 s.
  EXPECT_LE(taps.back() - previous, 20);
}

/// A group's bars touch, so an on-time tap finds the right bar only if no later gap is less than
/// half the first.
void ExpectPlayableGroups(const StageFile& file, const std::vector<float>& taps) {
  // A merge distance of 1.6 gives 0.32 s, which fits; the range allows roughly 1.45 to 1.7.
  const float grouped = file.mergeDis / kUpSpeed;
  // Gaps between these two stay out of the charts, and so must the merge distance.
  EXPECT_THAT(grouped, Between(0.29f, 0.34f));
  // Zero means that no group is open. The first short gap opens one and stays the measure until a
  // long gap closes it, so after 0.28 a later gap of 0.13 would fail.
  float first = 0;
  for (size_t i = 1; i < taps.size(); ++i) {
    const float gap = taps[i] - taps[i - 1];
    if (gap >= grouped) {
      first = 0;
    } else if (first == 0) {
      first = gap;
    } else {
      EXPECT_GT(gap, first / 2) << "at " << taps[i];
    }
  }
}

void ExpectPlayableSections(const StageFile& file, const std::vector<float>& taps) {
  for (size_t i = 0; i < file.sections.size(); ++i) {
    const auto& section = file.sections[i];
    const auto [start, end] = SectionAround(file, section.startTime);
    // Taps exactly on either border do not count.
    EXPECT_GE(std::ranges::count_if(taps, [&](float tap) { return start < tap && tap < end; }), 2)
        << "in the section at " << start;
    if (section.type == StageLoadWithText::StageParam::StageType::Snake) {
      EXPECT_GE(end - start, kShortestSnake - kRounding) << "at " << start;
    }
  }
}

TEST(Catalogue, EveryStageFileKeepsTheRules) {
  ASSERT_THAT(PackedStages(), Not(IsEmpty()));
  for (const Stage& stage : PackedStages()) {
    SCOPED_TRACE(stage.clipName);
    const auto file = PackedStageFile(stage, stage.mix ? LoadType::Mix : LoadType::Line);
    ASSERT_TRUE(file);
    // The helpers below skip the first section with subspan(1), which needs at least one to be
    // there.
    ASSERT_GE(file->sections.size(), stage.mix ? 2u : 1u);
    const auto taps = TimesOf(*file, &Point::input);
    ExpectPlayableGaps(taps);
    ExpectRoomAtSections(*file);
    ExpectRegularRevives(*file, taps);
    ExpectPlayableGroups(*file, taps);
    ExpectPlayableSections(*file, taps);
    const auto crowns = TimesOf(*file, &Point::crown);
    // Three crowns in rising order, the third exactly on the last tap.
    EXPECT_THAT(crowns, ElementsAre(Lt(crowns[1]), Lt(crowns[2]), taps.back()));
    EXPECT_THAT(TimesOf(*file, &Point::diamond),
                AllOf(SizeIs(stage.diamondMaxNum), Each(Lt(taps.back()))));
  }
}

TEST(Catalogue, EveryStageFileIsWrittenPlainly) {
  const std::set<std::string, std::less<>> tags = {"Input",   "Revive", "Crown",
                                                   "Diamond", "Line",   "Snake"};
  for (const Stage& stage : PackedStages()) {
    SCOPED_TRACE(stage.clipName);
    const std::string text = PackedStageText(stage);
    ASSERT_THAT(text, AllOf(EndsWith("\n"), Not(HasSubstr("\r")), Not(HasSubstr("\n\n"))));
    std::vector<std::string> lines = engine::Split(text, "\n");
    // The final newline leaves an empty last piece, which would fail below as a line without a
    // time.
    lines.pop_back();
    const auto header = engine::Split(lines.front(), "\t");
    ASSERT_THAT(header, ElementsAre("V2", _, _, _));
    // A value that is no number becomes 0 and fails in the same way as a real 0.
    EXPECT_GT(engine::ParseFloat(header[3]).value_or(0), 0);
    // Starting below zero lets the first line be at time 0. After that each time must be greater
    // than the last, so two lines cannot share one.
    float previous = -1;
    for (const std::string& line : std::span(lines).subspan(1)) {
      const auto fields = engine::Split(line, "\t");
      const auto time = engine::ParseFloat(fields[0]);
      ASSERT_TRUE(time) << line;
      EXPECT_GT(*time, previous) << line;
      previous = *time;
      ASSERT_GE(fields.size(), 2u) << line;
      for (const std::string& tag : std::span(fields).subspan(1)) {
        EXPECT_TRUE(tags.contains(tag)) << line;
      }
      if (fields[1] == "Line" || fields[1] == "Snake") {
        EXPECT_EQ(fields.size(), 2u) << "a section tag has a line of its own: " << line;
      }
    }
  }
}

TEST(Catalogue, EverySongIsMasteredAlike) {
  struct Measure {
    float seconds = 0;
    double loudness = 0;
    float peak = 0;
  };
  std::vector<std::future<Measure>> measures;
  for (const Stage& stage : PackedStages()) {
    // Songs are decoded and measured in parallel, and each task keeps its own copy of the stage.
    // The tasks only measure; the checks run afterwards on the test's own thread.
    measures.push_back(std::async(std::launch::async, [stage] {
      const std::vector<float> stereo = PackedSong(stage);
      pack::Audio audio(stereo.size() / 2);
      for (size_t i = 0; i < audio.size(); ++i) audio[i] = {stereo[2 * i], stereo[2 * i + 1]};
      float peak = 0;
      for (const float sample : stereo) peak = std::max(peak, std::abs(sample));
      return Measure{float(audio.size()) / pack::kSampleRate, pack::Loudness(audio), peak};
    }));
  }
  // Both start far outside real loudness values, so the first song replaces them.
  double quietest = 100, loudest = -100;
  for (size_t i = 0; i < measures.size(); ++i) {
    // Results are matched to stages by index, so PackedStages must give the same order on each
    // call.
    const Stage stage = PackedStages()[i];
    const Measure song = measures[i].get();
    SCOPED_TRACE(stage.clipName);
    RecordProperty(stage.clipName, fmt::format("{:.1f} s, {:.2f} LUFS, peak {:.3f}", song.seconds,
                                               song.loudness, song.peak));
    EXPECT_THAT(song.seconds, Between(60, 110));
    EXPECT_LT(song.peak, 1);
    const auto file = PackedStageFile(stage, LoadType::Line);
    ASSERT_TRUE(file);
    // Taking off the offset turns chart time into song time. With an offset of 2, a last tap at 80
    // s falls at 78, and the song must run past 79.
    const float lastTap = TimesOf(*file, &Point::input).back() - file->stageManagerOffsetTime;
    EXPECT_GT(song.seconds, lastTap + 1);
    quietest = std::min(quietest, song.loudness);
    loudest = std::max(loudest, song.loudness);
  }
  RecordProperty("loudness_spread", fmt::format("{:.2f} LU", loudest - quietest));
  EXPECT_LE(loudest - quietest, 2);
}

template <typename T>
std::string FaultOf(const Result<T>& parsed) {
  // An empty string stands for success, which gives parsers with different result types one common
  // signature.
  return parsed ? "" : parsed.Reason();
}

TEST(Catalogue, EveryTableReadsAsTheGameReadsIt) {
  using Parser = std::string (*)(std::string_view);
  const std::pair<std::string_view, Parser> tables[] = {
      {"data/stage_config_android_200116.txt",
       [](std::string_view text) { return FaultOf(ParseStageTable(text, "English")); }},
      {"data/stage_config_test.txt",
       [](std::string_view text) { return FaultOf(ParseStageTable(text, "English")); }},
      {"data/lottery_config_0516.txt",
       [](std::string_view text) { return FaultOf(LotteryConfig::Parse(text)); }},
      {"data/lottery_dayCycle_config.txt",
       [](std::string_view text) { return FaultOf(LotteryCycleConfig::Parse(text)); }},
      {"data/Configs/DailyTask.json",
       [](std::string_view text) { return FaultOf(TaskData::Parse(text)); }},
      {"data/Configs/GiftData.json",
       [](std::string_view text) { return FaultOf(GiftData::Parse(text)); }},
      {"cloud/remote_config.json",
       [](std::string_view text) { return FaultOf(ParseRemoteValues(text)); }},
      {"cloud/Resources/leaderboard_config.txt",
       [](std::string_view text) { return FaultOf(ParseLeaderboardIds(text)); }},
  };
  for (const auto& [name, parse] : tables) {
    const auto text = ReadFile(ProgramFolder() / name);
    ASSERT_TRUE(text) << text.Reason();
    EXPECT_EQ(parse(*text), "") << name;
  }
}

TEST(Catalogue, GetsHarderDownTheList) {
  EXPECT_LT(TapsPerSecond(PackedStages().front()), 1.3f);
  float hardest = 0;
  for (const Stage& stage : PackedStages()) {
    RecordProperty(stage.clipName, fmt::format("{:.2f}", TapsPerSecond(stage)));
    // The game decides where these are listed.
    if (stage.unlockType == Unlock::VIP) continue;
    // A stage may be up to 0.2 easier or 0.6 harder than the hardest before it: after 2 taps per
    // second, 1.8 to 2.6 passes. The floor of 1 gives the first stage a range of 0.8 to 1.6.
    EXPECT_NEAR(TapsPerSecond(stage), std::max(hardest, 1.f) + 0.2f, 0.4f) << stage.clipName;
    hardest = std::max(hardest, TapsPerSecond(stage));
  }
  EXPECT_GT(hardest, 3.4f);
}

TEST(Catalogue, CrownsAloneOpenEveryCrownGroup) {
  int crowns = 0;
  for (const Stage& stage : PackedStages()) {
    // Stages that open in another way may stay closed for a player, so their crowns are not
    // counted on.
    if (stage.unlockType != Unlock::Free && stage.unlockType != Unlock::Crown) continue;
    // Checked before the stage's own crowns are added, since it cannot pay for itself. At 3 crowns
    // a stage, the third one counted may ask for 6 at most.
    EXPECT_LE(stage.unlockCrownNum, crowns) << stage.clipName;
    crowns += Stage::crownMaxNum;
  }
}

TEST(Catalogue, HasTheStagesThatTheGameReliesOn) {
  const std::vector<Stage> stages = PackedStages();
  for (const int id : {999, 3, 12, 28}) {
    const auto stage = std::ranges::find(stages, id, &Stage::id);
    ASSERT_NE(stage, stages.end()) << id;
    // These stages need both chart and song under data; a copy in the cloud folder, which the
    // helpers above would accept, is not enough.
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
    // The limit is 1 MiB, or 1048576 bytes.
    EXPECT_LT(bytes->size(), 1u << 20);
    const auto assets = platform::UnpackArchive(*bytes);
    ASSERT_TRUE(assets) << assets.Reason();
    // The archive's file name has a small s and the image inside a capital one: spr_stage_3 must
    // hold spr_Stage_3.png as its first asset.
    EXPECT_EQ(assets->at(0).name, fmt::format("spr_Stage_{}.png", stage.id));
  }
}

}  // namespace
}  // namespace support
