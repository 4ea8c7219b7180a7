/*
 * Checks how song text becomes notes and taps. Parse puts a fixed header and a small palette
 * around a snippet, and Played arranges the score and writes one role's strokes as a string, or
 * the reason if parsing failed. The tap cases go from Parse straight to ChooseTaps and compare
 * times alone.
 */
#include <gmock/gmock.h>

#include "pack/music/arranger.h"
#include "pack/stages/taps.h"

namespace pack {
namespace {

using testing::DoubleNear;
using testing::HasSubstr;
using testing::Pointwise;

// At 120 quarters a minute an eighth lasts 0.25 s and a 4/4 bar 2 s, which gives the times
// expected below.
Result<Score> Parse(const std::string& text) {
  const auto palette = ParsePalette({"palette.txt", "instrument piano 0 0\npattern two 1-5-\n"});
  return ParseScore({"songs/x.abc", "M:4/4\nL:1/8\nQ:1/4=120\n" + text}, *palette);
}

/// "pitch@seconds" of each note that one player plays.
std::string Played(const std::string& text, Role role = Role::Lead) {
  const auto score = Parse(text);
  if (!score) return score.Reason();
  std::vector<std::string> notes;
  for (const Stroke& stroke : Arrange(*score)) {
    if (stroke.role == role) notes.push_back(fmt::format("{}@{:.3g}", stroke.pitch, stroke.start));
  }
  return fmt::format("{}", fmt::join(notes, " "));
}

TEST(Score, ReadsNotation) {
  // An accidental holds to the bar line: after =F the next F is 65 too, and F8 in the new bar is
  // 66 again. The tied c2- and c8 make one stroke.
  const std::pair<std::string, std::string> cases[] = {
      {"K:D\nF2 =F2 F2 c'2 | F8 |", "66@0 65@0.5 65@1 85@1.5 66@2"},
      {"K:Gm\nB,2 e2 ^f4 |", "58@0 75@0.5 78@1"},
      {"C>D (3EFG A/B/ z c2- | c8 |", "60@0 62@0.375 64@0.5 65@0.667 67@0.833 69@1 71@1.12 72@1.5"},
      {"C8 |: D8 |1 E8 :|2 F8 |", "60@0 62@2 64@4 62@6 65@8"},
  };
  for (const auto& [music, notes] : cases) {
    EXPECT_EQ(Played("%%play A lead=piano\n" + music), notes) << music;
  }
}

// Part B starts at 2 s with eighths of 0.5 s, so its pickup G sounds at 1.5 s, and part A's D, due
// at 1.75 s, gives way.
TEST(Score, APickupTakesThePlaceOfTheNotesBeforeIt) {
  EXPECT_EQ(Played("%%band all lead=piano\n%%play A all\n%%play B all key=2 tempo=60\n"
                   "P:A\nC7 D |\nP:B\nG | c4 e4 |"),
            "60@0 69@1.5 74@2 78@4");
}

TEST(Score, TheBassFollowsTheChords) {
  // The D chord at 3 s begins with its root, 38, although the pattern has its fifth in that half
  // of the bar.
  EXPECT_EQ(
      Played("%%play A bass=piano:two\n\"C\"z8 | \"G/B\"z4 \"D\"z4 | \"N.C.\"z8 |", Role::Bass),
      "36@0 43@1 35@2 38@3");
}

TEST(Score, AFaultNamesItsFileAndPlace) {
  const std::pair<std::string, std::string> cases[] = {
      {"%%play A\nC8 | C7 |", "content/songs/x.abc: part A: bar 2 is 7 notes long instead of 8"},
      {"%%play A\nC8 | \"Hm\"C8 |", "bar 2: cannot read '\"Hm\""},
      {"%%play B\nC8 |", "part B: is played but not written"},
      {"%%play A lead=kazoo\nC8 |", "'lead=kazoo'"},
      {"C8 |", "no %%play line"},
  };
  for (const auto& [text, reason] : cases) EXPECT_THAT(Played(text), HasSubstr(reason));
}

TEST(Taps, FollowTheStrongBeatsAndStayPlayable) {
  const std::pair<std::string, std::vector<double>> cases[] = {
      {"every=4\nCDEF GABc |", {0, 1}},
      {"every=2 bursts=3\nCDEF GABc |", {0, 0.25, 0.5, 1, 1.25, 1.5}},
      {"every=4\nC2 !tap!D2 !skip!E2 F2 |", {0.5, 1.5}},
      // Sixteenths are too quick, and eighths of 0.3 s neither grouped nor apart.
      {"every=1 bursts=8\nC/D/E/F/ G6 |", {0, 0.25, 0.5}},
      {"every=1 bursts=8 tempo=100\nCDEF G4 |", {0, 0.6, 1.2}},
  };
  for (const auto& [text, expected] : cases) {
    const auto taps = ChooseTaps(*Parse("%%play A lead=piano " + text));
    std::vector<double> times;
    for (const Tap& tap : *taps) times.push_back(tap.time);
    EXPECT_THAT(times, Pointwise(DoubleNear(1e-6), expected)) << text;
  }
  // The two marked notes are 0.125 s apart, and the choice fails rather than dropping one.
  EXPECT_FALSE(ChooseTaps(*Parse("%%play A lead=piano every=1\n!tap!C/ !tap!D/ z7 |")));
}

}  // namespace
}  // namespace pack
