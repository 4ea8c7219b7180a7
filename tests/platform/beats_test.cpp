/*
 * Measures how well taps found in recorded sound match the notes that were played. A built-in song
 * is rendered, roughened if the case asks for it, passed through an MP3 file and turned into taps,
 * which Accuracy compares with the strokes arranged from the same song's score. The remaining
 * tests feed in made-up signals: silence, a drum under a louder note, a synthetic beat pattern and
 * damaged MP3 bytes.
 */
#include <gmock/gmock.h>

#include <numeric>

#include "game/modes/diy/diy_stage_file.h"
#include "pack/music/arranger.h"
#include "platform/beats/beat_analysis.h"
#include "platform/beats/beat_tracker.h"
#include "platform/music/mp3.h"
#include "support/mp3_file.h"
#include "support/temp_folder.h"

namespace platform {
namespace {

using namespace engine;
using support::Mp3Format;

constexpr double kSeconds = 24;

pack::Source Content(const Path& file) {
  Path folder = ProgramFolder();
  // Climbs from the program's folder until a parent holds the content file, so the test can run
  // from a build folder at any depth below it. The root has no relative part, which ends the
  // search.
  while (folder.has_relative_path() && !FileExists(folder / "content" / file)) {
    folder = folder.parent_path();
  }
  return {file, *ReadFile(folder / "content" / file)};
}

std::vector<pack::Stroke> NotesOf(const std::string& song) {
  const auto palette = pack::ParsePalette(Content("palette.txt"));
  return pack::Arrange(*pack::ParseScore(Content("songs/" + song + ".abc"), *palette));
}

AudioClipRef AsMp3(std::span<const float> stereo, const Mp3Format& format = {}) {
  const support::TempFolder folder;
  // EXPECT_TRUE, because ASSERT_TRUE cannot be used in a function that returns a value.
  EXPECT_TRUE(support::WriteMp3(folder / "song.mp3", stereo, format));
  return *AudioClip::FromFile(folder / "song.mp3");
}

game::TimePoints TapsOf(const AudioClip& clip) {
  return game::SelectTaps(*FindOnsets(clip), clip.Frames(), clip.Length());
}

/// A hall's echoes, an amplifier's drive and hiss.
struct Room {
  float echo, drive, hiss;
};
constexpr Room kRough{0.4f, 5, 0.15f}, kHarsh{0.55f, 8, 0.4f};

void Roughen(std::vector<float>& stereo, const Room& room) {
  for (const size_t echo : {3271, 4409, 5903, 7919}) {
    // Samples of the two channels alternate, so an echo of n frames lies 2n samples back. Running
    // from the end reads samples that this pass has not changed yet; running forwards would feed
    // the echo into itself. The four passes do build on each other.
    for (size_t i = stereo.size(); i-- > 2 * echo;) stereo[i] += room.echo * stereo[i - 2 * echo];
  }
  RandomStream noise(1);
  for (float& sample : stereo) {
    // The hiss is added after the drive has been applied, so drive does not amplify it. tanh then
    // bends the peaks and keeps the result within 0.8 of zero.
    sample = 0.8f * std::tanh(room.drive * sample + noise.Range(-room.hiss, room.hiss));
  }
}

/// How a recording of every song of ours is made, and what share of its taps must fall on a note.
struct Recording {
  const char* name;
  Mp3Format format;
  std::optional<Room> room;
  double least = 0.9;
};

constexpr const char* kSongs[] = {
    "can_can",       "canon",        "comet_chase",  "deck_the_halls", "drunken_sailor",
    "entertainer",   "evening_star", "fur_elise",    "greensleeves",   "habanera",
    "jingle_bells",  "kalinka",      "minuet",       "mountain_king",  "neon_harbour",
    "night_music",   "ode_to_joy",   "spring",       "swan_lake",      "symphony_40",
    "turkish_march", "washerwoman",  "william_tell", "winter_bells"};

/// The share of taps within 35 ms of a note, and the mean of those taps' errors.
std::pair<double, double> Accuracy(const game::TimePoints& taps,
                                   const std::vector<pack::Stroke>& notes) {
  std::vector<double> errors;
  for (const auto& tap : taps) {
    const auto distance = [&](const pack::Stroke& note) { return std::abs(tap.time - note.start); };
    // The error keeps its sign, positive for a late tap, so that a steady delay shows in the mean
    // instead of cancelling out. Taps further than 35 ms from their nearest note lower the share
    // but stay out of the mean. Without a single hit the mean is 0/0, a NaN that EXPECT_NEAR
    // rejects.
    const double error = tap.time - std::ranges::min(notes, {}, distance).start;
    if (std::abs(error) <= 0.035) errors.push_back(error);
  }
  return {static_cast<double>(errors.size()) / static_cast<double>(taps.size()),
          std::accumulate(errors.begin(), errors.end(), 0.0) / static_cast<double>(errors.size())};
}

class Tapping : public testing::TestWithParam<Recording> {};

TEST_P(Tapping, TapsFallOnTheNotesOfEverySong) {
  double worst = 1, sum = 0;
  for (const char* song : kSongs) {
    SCOPED_TRACE(song);
    std::vector<float> stereo = support::BuiltInSong(song, kSeconds);
    if (GetParam().room) Roughen(stereo, *GetParam().room);
    const game::TimePoints taps = TapsOf(*AsMp3(stereo, GetParam().format));
    const auto [share, meanError] = Accuracy(taps, NotesOf(song));
    // Over 24 s this allows 36 to 96 taps. Without it a few well-placed taps would be enough for a
    // high share.
    EXPECT_THAT(taps.size() / kSeconds, testing::AllOf(testing::Ge(1.5), testing::Le(4)));
    // A tap can only fall at the start of a frame, so a low rate leaves it further off.
    EXPECT_NEAR(meanError, 0, 0.25 * platform::Onsets::frameSpacing / GetParam().format.rate);
    worst = std::min(worst, share);
    sum += share;
  }
  // Recorded in the test report even when the test passes, so that a slow decline can be seen.
  RecordProperty("worst_share", fmt::format("{:.3f}", worst));
  RecordProperty("mean_share", fmt::format("{:.3f}", sum / std::size(kSongs)));
  EXPECT_GE(worst, GetParam().least);
}

INSTANTIATE_TEST_SUITE_P(
    Beats, Tapping,
    testing::Values(
        Recording{"Plain"}, Recording{"LowRate", {.rate = 22'050}},
        Recording{"HighRate", {.rate = 48'000}}, Recording{"Mono", {.channels = 1}},
        Recording{"VariableBitRate", {.variableBitRate = true}}, Recording{"Quiet", {.gain = 0.1f}},
        Recording{"Rough", {}, kRough},
        // Far more hiss and echo than a record has; a real band recording should reach 75%.
        Recording{"Harsh", {}, kHarsh, 0.75}),
    [](const auto& test) { return test.param.name; });

TEST(Beats, AQuietDrumIsHeardThroughALoudWaveringNote) {
  constexpr int kRate = 44'100;
  std::vector<float> stereo(2 * kRate * 8);
  EXPECT_THAT(TapsOf(*AsMp3(stereo)), testing::IsEmpty());

  RandomStream noise(1);
  for (size_t i = 0; i < stereo.size(); ++i) {
    const size_t frame = i / 2;
    const double seconds = static_cast<double>(frame) / kRate;
    // The remainder is zero at 0.2 s, 0.7 s, 1.2 s and so on, where the noise burst starts at full
    // strength before dying away. The note's phase swings by 2 radians 5.7 times a second, which
    // moves its pitch up to 11.4 Hz either way.
    const double drum = noise.Range(-1.f, 1.f) * std::exp(-60 * std::fmod(seconds + 0.3, 0.5));
    const double note = std::sin(2 * kPi * 660 * seconds + 2 * std::sin(2 * kPi * 5.7 * seconds));
    stereo[i] = 0.05 * drum + 0.5 * note;
  }
  const AudioClipRef clip = AsMp3(stereo);
  const game::TimePoints taps = TapsOf(*clip);
  // Sixteen drum strokes fit into the 8 s, from 0.2 s to 7.7 s. The taps expected are those from
  // 1.2 s to 6.7 s, without the two strokes at either end.
  ASSERT_EQ(taps.size(), 12);
  for (size_t i = 0; i < taps.size(); ++i) EXPECT_NEAR(taps[i].time, 1.2 + 0.5 * i, 0.001);

  const std::stop_source stop;
  // Stopped before it begins, the search must return a failure and no partial list.
  stop.request_stop();
  EXPECT_FALSE(FindOnsets(*clip, stop.get_token()));
}

TEST(Beats, TheTrackerKeepsToTheBeatThroughAPushedRiffAndAChangeOfTempo) {
  // Sixteenths: the beats, and louder strokes that cut across them three at a time.
  constexpr float kBar[] = {1, 0, 0, 0.9f, 0.7f, 0, 0.9f, 0, 0.8f, 0.6f, 0, 0, 0.9f, 0, 0.4f, 0};
  std::vector<float> novelty;
  std::vector<int> beats;
  for (int step = 0; step < 16 * 24; ++step) {
    if (step % 4 == 0) beats.push_back(static_cast<int>(novelty.size()));
    novelty.push_back(kBar[step % 16]);
    // A step is one value and 8 zeros, 9 hops, for twelve bars, and 13 hops after that. The beat
    // therefore grows from 36 hops to 52 halfway through.
    novelty.resize(novelty.size() + (step < 16 * 12 ? 8 : 12));
  }
  const std::vector<int> found = TrackBeats(novelty, {});
  const auto onBeat = [&](int hop) { return std::ranges::binary_search(beats, hop); };
  // There are 96 beats, so at least 87 of the hops found must be exactly right. beats was filled
  // in rising order, as the binary search needs.
  EXPECT_GE(std::ranges::count_if(found, onBeat), 0.9 * beats.size());
}

TEST(Mp3, OnlyAWholeMp3Passes) {
  const std::string song = AsMp3(support::BuiltInSong("minuet", 2))->Bytes();
  // An ID3 header of ten bytes, its length given because it contains zeros. The size field holds
  // seven bits a byte, so 1 followed by 0 means 128, the number of x bytes after it.
  const std::string tag = std::string("ID3\3\0\0\0\0\1\0", 10) + std::string(128, 'x');
  EXPECT_TRUE(CheckMp3(song));
  const std::string padded = tag + std::string(700, '\0') + song;
  EXPECT_TRUE(CheckMp3(padded));
  // The tag and the padding must not be decoded as sound.
  EXPECT_EQ((*AudioClip::FromBytes("", padded))->Frames(),
            (*AudioClip::FromBytes("", song))->Frames());
  for (const std::string& bad : {song.substr(0, song.size() / 2), tag + song.substr(0, 9000),
                                 tag.substr(0, 40), "RIFF" + song, std::string()}) {
    EXPECT_FALSE(CheckMp3(bad)) << bad.size();
  }
}

}  // namespace
}  // namespace platform
