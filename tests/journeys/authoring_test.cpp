// Sections from the authoring tool, played by real taps; and the program itself.

#include <gmock/gmock.h>

#include "game/stage/jump/jump_stage_controller.h"
#include "game/tools/authoring/section_preview.h"
#include "support/child_process.h"
#include "support/stage_run.h"

namespace {

using namespace game;
using namespace support;
using testing::HasSubstr;
using enum SectionType;

/// Slow taps, a quick run that climbs and comes down again, and gaps on both sides of one jump.
const std::vector<float> kTaps{1,    1.6f,  2.2f,  2.45f,  2.65f, 2.9f, 3.35f, 3.85f,
                               4.6f, 4.99f, 5.38f, 5.745f, 6.13f, 7,    7.5f};
// Lies 1.5 past the last tap, so a window that starts at 0 holds all fifteen.
constexpr float kWindowEnd = 9;

// The multimap sorts by time, which puts the revive point at 1.9 and the diamond at 4.2 between
// their neighbouring taps. The tap at 4.99 carries a second revive point; == is exact there
// because both sides come from the same literal.
std::string SectionText() {
  return StageText(0, 0, 0, [] {
    std::multimap<float, std::string> lines{{1.9f, "Revive"}, {4.2f, "Diamond"}};
    for (const float tap : kTaps) lines.emplace(tap, tap == 4.99f ? "Input\tRevive" : "Input");
    return lines;
  }());
}

class Authored : public StageRun {
 protected:
  // Overwrites the text and the end in its own copy of the order, so callers choose just the type,
  // the start and whether it is last.
  void Open(SectionOrder order) {
    order.text = SectionText();
    order.end = kWindowEnd;
    player.emplace();
    player->Frame();
    Object::Create("SectionPreview").Add<SectionPreview>(order, "", 0.f);
    ASSERT_TRUE(player->Until("pfb_StartByWaitPlayerInputPanel"));
    ASSERT_TRUE(ResumeStage(*player));
  }

  // Both bounds are exclusive and apply to the text's times, before the shift: with from = 4 and
  // shift = -4, the tap at 4.6 is made at 0.6.
  void TapBetween(float from, float to, float shift = 0) {
    std::vector<float> times;
    for (const float tap : kTaps) {
      if (from < tap && tap < to) times.push_back(tap + shift);
    }
    Tap(times);
  }

  void ExpectFinish() {
    ExpectResult();
    EXPECT_EQ(Now().state, State::Finished);
  }
};

// The count of perfects is a minimum, while that of diamonds has to match exactly.
struct Case {
  SectionType type;
  bool last;
  int perfects;
  int diamonds;
};

class EverySection : public Authored, public testing::WithParamInterface<Case> {};

TEST_P(EverySection, IsCarriedToItsEndByTapsAtTheTextsTimes) {
  Open({.type = GetParam().type, .last = GetParam().last});
  TapBetween(0, kEnd);
  ExpectFinish();
  EXPECT_GE(Now().perfects, GetParam().perfects);
  EXPECT_EQ(Now().diamonds, GetParam().diamonds);
  // All taps but one score 6 each: 6 * (15 - 1) = 84.
  if (GetParam().type == Jump) EXPECT_EQ(Now().score, 6 * (std::ssize(kTaps) - 1));

  player->Wait(3);
  Facade::Instance().Stage2MenuScene();
  player->Wait(0.1);
  EXPECT_EQ(Loop::QuitRequested(), 0);
}

TEST_P(EverySection, KillsAtAMissAndResumesAtTheRevivePoint) {
  Open({.type = GetParam().type, .last = GetParam().last});
  // The last tap made is the one at 6.13, so the miss comes at 7, after both revive points. Play
  // resumes at the later one, 4.99, and the taps then go on from 5.38.
  TapBetween(0, 6.5f);
  DieAndRevive();
  EXPECT_LT(Now().clock, 5.1f);
  TapBetween(5, kEnd);
  ExpectFinish();
}

INSTANTIATE_TEST_SUITE_P(Authored, EverySection,
                         testing::Values(Case{Line, true, 12, 1}, Case{Snake, true, 15, 0},
                                         Case{Snake, false, 15, 0}, Case{Jump, true, 0, 0}));

TEST_F(Authored, AWindowPlaysFromItsStart) {
  Open({.type = Line, .start = 4, .last = false});
  // Taps are timed from the window's start: 4.6 to 7.5 in the text become 0.6 to 3.5, and the tap
  // at 3.85 falls outside.
  TapBetween(4, kEnd, -4);
  ExpectFinish();
}

TEST_F(Authored, WallsThatWereRunOffCarryTheFigureAgainAfterARevive) {
  Open({.type = Jump});
  TapBetween(0, 2.5f);
  DieAndPay();
  // Read before play resumes, so the revive itself has to bring the angle back.
  EXPECT_FLOAT_EQ(Camera::Main()->Owner().Angle(), 75);
  ASSERT_TRUE(ResumeStage(*player));
  TapBetween(2, kEnd);
  ExpectFinish();
}

TEST_F(Authored, AHeldTapJumpsAgainOnLandingAndOneInTheAirIsLost) {
  Open({.type = Jump});
  auto& jumper = dynamic_cast<JumpStageController&>(*Manager().stageController());
  // The tap at 0.2 comes in mid-air. One jump moves the target angle by -180, so finding -180
  // after the landing shows that this tap added nothing.
  Tap({0.05f, 0.2f});
  player->WaitFor([&] { return jumper.isGround; }, 1);
  EXPECT_EQ(jumper.targetAngle, -180);
  // One call stands for a tap that is still held: it jumps now and again on landing, hence -180 -
  // 2 * 180 = -540. The extra 0.05 leaves time for that landing.
  jumper.HandleInput();
  player->Wait(JumpArc::GetFullJumpTime() + 0.05);
  EXPECT_EQ(jumper.targetAngle, -540);
}

class AuthorProgram : public testing::Test {
 protected:
  // The program's path must come first in the list, so it goes in ahead of the caller's flags
  // together with the text and mesh paths.
  ChildProcess Run(std::string_view text, std::vector<std::string> flags) const {
    EXPECT_TRUE(WriteFile(folder / "points.txt", text));
    flags.insert(flags.begin(),
                 {ProgramFolder() / "orvanta-author", folder / "points.txt", "--obj", obj});
    return ChildProcess(flags);
  }

  TempFolder folder;
  // Initialised from folder, so it has to stay declared after it.
  Path obj = folder / "path.obj";
};

TEST_F(AuthorProgram, WritesMeshesThatAnotherReaderCountsAlike) {
  for (const char* type : {"line", "snake", "jump"}) {
    ChildProcess author = Run(SectionText(), {"--type", type});
    ASSERT_EQ(author.Wait(), 0) << author.Output();
    // The reader gives every corner of a face a vertex of its own, and -jiv joins them again.
    // Alone, it would also keep apart the corners where a road turns, for their tangents differ.
    ChildProcess reader({"assimp", "info", obj, "-jiv"});
    ASSERT_EQ(reader.Wait(), 0) << reader.Output();
    const std::string report = reader.Output();
    const auto count = [&](std::string_view label) {
      // stoi skips the blanks after the label and stops at the first character that is no digit.
      return std::stoi(report.substr(report.find(label) + label.size()));
    };
    EXPECT_THAT(
        author.Output(),
        HasSubstr(fmt::format("15 taps, 2 revive points, {} diamonds; {} vertices, {} triangles",
                              type[0] == 'j' ? 0 : 1, count("\nVertices:"), count("\nFaces:"))));
  }
}

TEST_F(AuthorProgram, SaysInOneLineWhyItBuiltNothing) {
  // In turn: a time that is no number, a window from 2 to 5 that leaves out the single tap at 1,
  // and a song file that does not exist.
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"1\tInput\nsoon\tInput\n", {}},
      {"1\tInput\n", {"--type", "jump", "--start", "2", "--end", "5"}},
      {"1\tInput\n", {"--play", "--song", "missing.ogg"}}};
  for (const auto& [text, flags] : cases) {
    ChildProcess author = Run(text, flags);
    EXPECT_EQ(author.Wait(), 1);
    EXPECT_THAT(author.Output(), testing::MatchesRegex("orvanta-author: [^\n]+\n"));
    EXPECT_FALSE(FileExists(obj));
  }
}

}  // namespace
