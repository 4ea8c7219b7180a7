/*
 * Takes a player's own MP3 songs through the game's home page, from picking a file to playing,
 * finding again and deleting the stage made from it. The fixture keeps a temporary folder with a
 * music folder inside. Tests write songs there, before or after `Start` builds the home page on
 * that folder, then drive the game with presses, waits and direct calls. Outcomes are read from
 * toasts, panels and the stage files on disk, and those files also supply the tap times for a
 * play-through. `player` is empty until `Start` has run, so nothing may go through it earlier.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <ctime>

#include "game/core/shortcuts.h"
#include "game/data/ktr_resource_manager.h"
#include "game/localization/simple_localization.h"
#include "game/modes/diy/local_music_manager.h"
#include "game/modes/diy/song_import.h"
#include "journeys/home_page.h"
#include "support/mp3_file.h"
#include "support/shortcuts.h"
#include "support/sound_file.h"
#include "support/stage_play.h"

namespace game {
namespace {

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

class OwnMusic : public testing::Test {
 protected:
  void Start() {
    PlayerOptions options = PlayerOptions::In(folder);
    options.settings.music = music;
    player.emplace(HomePage::Profile{{"RemovePopAds", 1}}, options);
  }

  Path AddSong(const std::string& name, double seconds = 8, const Mp3Format& format = {}) {
    const Path path = music / (name + ".mp3");
    EXPECT_TRUE(WriteMp3(path, BuiltInSong("evening_star", seconds), format));
    return path;
  }

  // Names in the stage folder, in no particular order. With the error code a folder that does not
  // exist yet gives an empty list instead of an exception.
  static std::vector<std::string> StageFiles() {
    std::vector<std::string> names;
    std::error_code absent;
    for (const auto& entry :
         std::filesystem::directory_iterator(KTRResourceManager::diyStagePath(), absent)) {
      names.push_back(entry.path().filename());
    }
    return names;
  }

  /// Whether that toast is up. Waits until it is gone.
  bool Toasted(const char* key) {
    const bool shown = player->ShowsText(SimpleLocalization::GetText(key));
    player->Wait(3.5);
    return shown;
  }

  /// From the chooser to the result, tapping at the times in the stage's file.
  void PlayThrough(const char* type) {
    ASSERT_TRUE(player->Until("pfb_DIYChooseMapPanel", 5));
    ASSERT_TRUE(player->Press(type));
    ASSERT_TRUE(player->Press("StartPlay"));
    ASSERT_TRUE(player->Until("pfb_StartByWaitPlayerInputPanel"));
    ASSERT_TRUE(ResumeStage(*player));
    std::vector<float> taps;
    const Path file = KTRResourceManager::diyStagePath() / Game().Currentstage()->diyStageFileName;
    for (const std::string& line : Split(WithoutByteOrderMark(*ReadFile(file)), "\n")) {
      // Lines without "Input" hold no tap. The first tab-separated field is the time in the song,
      // so a line that starts with 2.0 gives a tap at 2.0 + 1.5 = 3.5 seconds.
      if (line.find("Input") != std::string::npos)
        taps.push_back(*ParseFloat(Split(line, "\t")[0]) + kLeadIn);
    }
    TapAt(*player, taps);
    ASSERT_TRUE(player->Until("pfb_GameOverPanel", 20));
    EXPECT_EQ(ReportStage()->lap, 1);
  }

  static constexpr float kLeadIn = 1.5f;
  TempFolder folder;
  Path music = folder / "music";
  // Declared after `folder`, so it is destroyed first, while the game's files still exist. Being
  // optional, it lets a test prepare files before the game starts.
  std::optional<HomePage> player;
};

TEST_F(OwnMusic, ASongIsImportedPlayedFoundAgainAndDeleted) {
  // Quotes, a percent sign, a hash, a question mark, an underscore and non-Latin letters must all
  // survive in the stage's file name, where underscores also separate the fields.
  const std::string name = "100% \"my\" #1_夜の歌?";
  const Path song = AddSong(name, 24);
  RunApart([&] {
    Start();
    ASSERT_TRUE(player->Press("list_my_songs"));
    player->Wait(0.5);
    ASSERT_TRUE(player->Press("AddSong"));
    EXPECT_FALSE(player->Shown("pfb_LocalMusic"));
    ASSERT_TRUE(player->Until("pfb_LocalMusic", 20));
    player->Wait(0.5);
    ASSERT_TRUE(player->Press("Generate"));
    EXPECT_TRUE(Toasted("selectsong_popup"));
    ASSERT_TRUE(player->Press("ClipB"));
    ASSERT_TRUE(player->Press("Generate"));
    PlayThrough("Line");
    EXPECT_THAT(StageFiles(), ElementsAre(fmt::format("{}_1_{}.txt", Profile().DIYID(), name)));
    // A file that is no stage: the list below must still have one entry, and deleting the stage
    // must leave this file alone.
    ASSERT_TRUE(WriteFile(KTRResourceManager::diyStagePath() / "-x_notes.txt", "mine"));
    // Ends the game within the separate run, so that the `Start` below has to find the stage from
    // what was left in the folder.
    player.reset();
  });

  Start();
  ASSERT_TRUE(player->Press("list_my_songs"));
  ASSERT_EQ(player->Listed().size(), 1);
  const int id = player->Listed()[0];
  EXPECT_EQ(Game().GetDIYStageidByName(name), id);
  ASSERT_TRUE(player->PressOn(id, "Play"));
  ASSERT_TRUE(player->Until("pfb_DIYChooseMapPanel", 5));
  // The song vanishes while the chooser is already open, so its absence has to be noticed at
  // "StartPlay". The chooser stays up after the toast, and `PlayThrough` carries on from it once
  // the song is back.
  rename(song, folder / "away");
  ASSERT_TRUE(player->Press("StartPlay"));
  EXPECT_TRUE(Toasted("mp3Originaldel"));
  rename(folder / "away", song);
  PlayThrough("Snake");

  Game().Stage2MenuScene();
  player->Settle();
  ASSERT_TRUE(player->Press("list_my_songs"));
  ASSERT_TRUE(player->PressOn(id, "Delete"));
  EXPECT_THAT(StageFiles(), ElementsAre("-x_notes.txt"));
  EXPECT_TRUE(FileExists(song));
}

TEST_F(OwnMusic, TapsAtTheFilesTimesFinishTheStageOfAnyKindOfMp3) {
  // Each kind after the first changes one field of the default format, so a failure points to that
  // property.
  const std::pair<const char*, Mp3Format> kinds[] = {{"plain", {}},
                                                     {"low rate", {.rate = 22'050}},
                                                     {"high rate", {.rate = 48'000}},
                                                     {"mono", {.channels = 1}},
                                                     {"variable", {.variableBitRate = true}},
                                                     {"quiet", {.gain = 0.1f}}};
  Start();
  for (const auto& [name, format] : kinds) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(ImportSong(*player, AddSong(name, 20, format)));
    PlayThrough("Line");
    Game().Stage2MenuScene();
    player->Settle();
  }
}

/// The time that this thread has spent working, in seconds. The rig's frame waits for work on other
/// threads, so that a run can be repeated exactly; the game's frame never does.
double BusySeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

TEST_F(OwnMusic, ASongOfAnHourKeepsTheScreenMovingAndFitsInMemory) {
  RunApart([&] {
    Start();
    // Sixty seconds repeated sixty times make 3,600 seconds, an hour.
    const Path song = AddSong("hour", 60, {.repeats = 60});
    Game().DIYLoadLocalClip(song);
    double longestFrame = 0;
    int frames = 0;
    for (bool running = true; running; ++frames) {
      const double start = BusySeconds();
      // The frame runs before the import is asked about, so the frame that finishes the import is
      // measured and counted too.
      running = player->Frame() && Game().Importing();
      longestFrame = std::max(longestFrame, BusySeconds() - start);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // A separate run cannot record properties, so it tells its figures.
    fmt::print("{} frames, the longest {:.1f} ms; at most {:.0f} MB in memory\n", frames,
               1000 * longestFrame, usage.ru_maxrss / 1024.0);
    EXPECT_THAT(StageFiles(), testing::SizeIs(1));
    EXPECT_LT(longestFrame, 0.1);
    // Linux gives the peak in kilobytes, so the limit is 512,000 KB, or 500 MB. It is the peak of
    // the whole process, which is why this test runs apart from the others.
    EXPECT_LT(usage.ru_maxrss, 500 * 1024);
  });
}

TEST_F(OwnMusic, AFileThatCannotBeUsedIsRefusedAndLeavesNothing) {
  const std::string whole = *ReadFile(AddSong("whole", 12));
  // Eight seconds of two channels at 44,100 samples a second: 705,600 zeros.
  const std::vector<float> silence(2 * 44'100 * 8);
  ASSERT_TRUE(WriteFile(music / "cut off.mp3", whole.substr(0, whole.size() * 2 / 3)));
  ASSERT_TRUE(WriteFile(music / "empty.mp3", ""));
  ASSERT_TRUE(WriteFile(music / "text.mp3", std::string(200'000, 'x')));
  ASSERT_TRUE(WriteWav(music / "wave.mp3", BuiltInSong("minuet", 8)));
  ASSERT_TRUE(WriteMp3(music / "silent.mp3", silence));
  // Three seconds of song followed by 99,999 zero bytes, so the file is much larger than its sound
  // accounts for.
  ASSERT_TRUE(
      WriteFile(music / "brief.mp3", *ReadFile(AddSong("brief", 3)) + std::string(99'999, 0)));
  AddSong("tiny", 1);
  // With ".mp3" the name has 254 characters, which fits the usual limit of 255 bytes. A stage file
  // adds an id, "_0_" and ".txt", at least eight more, and no longer fits.
  const std::string tooLong(250, 'n');
  rename(music / "whole.mp3", music / (tooLong + ".mp3"));

  Start();
  for (const std::string& name : std::vector<std::string>{
           "cut off", "empty", "text", "wave", "silent", "brief", "tiny", "absent", tooLong}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(ImportSong(*player, music / (name + ".mp3")));
    EXPECT_TRUE(Toasted("bad_mp3"));
    EXPECT_TRUE(player->FindControl("Generate"));
    // Checked after each refusal, so a leftover is blamed on the file that caused it.
    EXPECT_THAT(StageFiles(), IsEmpty());
  }
}

TEST_F(OwnMusic, BackStopsTheAnalysisAndANewImportReplacesTheOld) {
  const Path first = AddSong("first"), second = AddSong("second");
  Start();
  Game().DIYLoadLocalClip(first);
  ASSERT_TRUE(player->WaitFor([] { return Game().mCreatePointTask.Running(); }));
  // Counted while the analysis runs, so it includes the import's own listener; going back must
  // remove exactly that one.
  const int listeners = EventHandler::ListenerCount();
  player->Back();
  player->Wait(1);
  EXPECT_FALSE(Game().Importing());
  EXPECT_EQ(EventHandler::ListenerCount(), listeners - 1);
  EXPECT_THAT(StageFiles(), IsEmpty());
  EXPECT_TRUE(player->FindControl("Generate"));

  // No frame passes between the two calls, so the first import is replaced before it can finish.
  // Its stage file must not appear beside the second one's.
  Game().DIYLoadLocalClip(first);
  Game().DIYLoadLocalClip(second);
  player->Wait(1);
  EXPECT_THAT(StageFiles(), ElementsAre(fmt::format("{}_0_second.txt", Profile().DIYID())));
  EXPECT_EQ(Game().GetStageByID(Profile().DIYID())->path, second);
}

TEST_F(OwnMusic, TheListFollowsTheFolderAndKeepsItsMark) {
  create_directories(music);
  Start();
  const auto& marks = Panels().loadmusic->bingos;
  Game().DIYShowLocalClipList();
  EXPECT_TRUE(player->Shown("NoSongs"));

  // Two files share a name in different folders. Songs are known by name, so the list shows one
  // entry, and the name leads to the file in "a".
  for (const char* file : {"a/same.mp3", "b/same.mp3"}) ASSERT_TRUE(WriteFile(music / file, ""));
  Game().DIYShowLocalClipList();
  player->Wait(0.5);
  EXPECT_FALSE(player->Shown("NoSongs"));
  ASSERT_EQ(marks.size(), 1);
  EXPECT_EQ(Game().DIYGetCLIPpathByName("same"), music / "a/same.mp3");
  ASSERT_TRUE(player->Press("ClipB"));
  player->Back();
  EXPECT_TRUE(player->FindControl("HomeTab"));
  Game().DIYShowLocalClipList();
  EXPECT_TRUE(marks[0]->ActiveSelf());

  // The files go while the list is open, so "Generate" acts on a marked entry that no longer has a
  // file.
  remove_all(music / "a"), remove_all(music / "b");
  ASSERT_TRUE(player->Press("Generate"));
  EXPECT_TRUE(Toasted("bad_mp3"));
}

TEST_F(OwnMusic, EachAnswerOfTheSongExportHasItsOutcome) {
  const Path song = AddSong("exported");
  Start();
  // The host answers by calling the receiver by its object's name.
  const auto answer = [](const std::string& text) {
    const Object* receiver = Object::FindActive("SongImportBehaviour");
    ASSERT_TRUE(receiver && receiver->Get<SongImport>());
    receiver->Get<SongImport>()->onSongExportFinish(text);
  };
  const auto menuShown = [] { return Panels().stageMenuPanel->Owner().ActiveSelf(); };

  struct Refusal {
    std::string answer;
    const char* toast;
    float seconds;
    bool menuBack;
  };
  // An empty answer brings the menu back without a word, and so do the two error words with their
  // toasts. A path starts an import instead, so for a missing file the menu stays away.
  const Refusal kRefusals[] = {{"", nullptr, 0, true},
                               {"protected", "copyright", 5, true},
                               {"not_mp3", "bad_mp3", 3, true},
                               {music / "gone.mp3", "bad_mp3", 3, false}};
  for (const Refusal& refusal : kRefusals) {
    SCOPED_TRACE(refusal.answer);
    // Earlier answers bring the menu back, so the panels are set again before each one.
    Game().CLosePanelShowClipPanel();
    answer(refusal.answer);
    player->Wait(0.1);
    EXPECT_EQ(menuShown(), refusal.menuBack);
    if (refusal.toast) {
      const std::string words = SimpleLocalization::GetText(refusal.toast);
      // Looks just before and just after the toast should end: for five seconds, at 0.1 + 4.5 =
      // 4.6 and then at 5.6.
      player->Wait(refusal.seconds - 0.5f);
      EXPECT_TRUE(player->ShowsText(words));
      player->Wait(1);
      EXPECT_FALSE(player->ShowsText(words));
    }
    EXPECT_FALSE(Game().Importing());
  }

  // A song is known by its name, and imported from where the player's music keeps it.
  Game().OpenPanelCloseClipPanel();
  answer(folder / "elsewhere" / "exported.mp3");
  EXPECT_EQ(Game().CurrentDIYClipName, "exported");
  EXPECT_TRUE(Game().Importing());
  EXPECT_FALSE(menuShown());
  ASSERT_TRUE(player->Until("pfb_DIYChooseMapPanel", 20));
  const auto stage = Game().GetDIYStageidByName("exported");
  ASSERT_TRUE(stage);
  EXPECT_EQ(Game().GetStageByID(*stage)->path, song);
}

}  // namespace
}  // namespace game
