/*
 * Plays the game against local web servers that answer well, badly or not at all, and checks what
 * then reaches the game's tables, the data folder, the callbacks and the sent events. A test joins
 * a data folder and a server's address in Served, builds a Player from them, and mostly calls
 * Start to wait until the game is initialised. Songs are asked for through Listener, whose Await
 * pumps the game until the load has ended. Runs wrapped in RunApart and given the same folder see
 * the files that earlier runs left, which is how keeping and recovery are tested.
 */
#include <gmock/gmock.h>

#include "game/core/facade.h"
#include "game/data/ktr_resource_manager.h"
#include "game/data/network_failure.h"
#include "game/data/player_data.h"
#include "game/data/stage_config.h"
#include "game/localization/simple_localization.h"
#include "support/cloud_servers.h"
#include "support/stage_play.h"
#include "support/zip_file.h"

namespace game {
namespace {

using namespace support;
using namespace testing;
using Fault = FaultyServer::Fault;

// The same name serves on both sides: after "Resources/" on the server and under rootPath() on the
// disk.
const std::string kStageTable = "stage_config_android_200116.txt";

// Both helpers dereference what they find without a check, so they are for use once Start or Menu
// has succeeded.
KTRResourceManager& Resources() { return *Facade::Instance().resourceManager; }
Stage& Row(int id) { return *Facade::Instance().stageConfig->Item(id); }

PlayerOptions Served(const TempFolder& folder, const std::string& url) {
  PlayerOptions options = PlayerOptions::In(folder);
  options.settings.cloud = url;
  return options;
}

// The renamed stage shows which table is in use: row 999 reads "Morning Star" from this one and
// "Evening Star" from the one the game falls back to.
std::string NewerStageTable() {
  return "newer" + Replace(CloudFile("Resources/" + kStageTable), "Evening Star", "Morning Star");
}

/// The game's clock is much faster than a real server, which is given time to answer.
bool WaitPatiently(Player& player, const std::function<bool()>& condition) {
  // The condition is asked up to twice a step, so it must be free of side effects. The second
  // answer is the one returned, so a job that ends within the 0.02 counts at once.
  return player.WaitFor([&] {
    if (!condition()) Job::WaitForAll(Job::Kind::Network, 0.02);
    return condition();
  });
}

/// On a carrier's network, so that no song is preloaded behind the test's back.
bool Start(Player& player) {
  player.SkipFirstRun();
  player.SetNetwork(platform::Reachability::Carrier);
  // The wait begins before the facade is there, so Exists has to be asked ahead of Instance.
  return WaitPatiently(player, [] { return Facade::Exists() && Facade::Instance().inited; });
}

/// What one listener hears of a song's load.
struct Listener {
  // The callbacks hold `this`, so a listener must neither move nor die while its load can still
  // call back. A temporary as in `Listener(song).Await(player)` lasts until the full expression
  // ends, which covers the wait.
  explicit Listener(const std::string& song, LoadActionMode mode = LoadActionMode::TryListen,
                    bool diy = false) {
    Resources().LoadClipResAsyn(
        song, [this](float fraction) { progress.push_back(fraction); },
        [this] { ends.push_back("finish"); },
        [this](const std::string& message) { ends.push_back(message); }, mode, "TL", diy);
  }
  // Gives every ending heard so far, so a load that ends twice shows as "cancel, finish" rather
  // than passing as one. It is empty when the wait ran out.
  std::string Await(Player& player) {
    WaitPatiently(player, [this] { return !ends.empty(); });
    return fmt::to_string(fmt::join(ends, ", "));
  }

  std::vector<float> progress;
  // "finish" for a success, or the failure's message as it came.
  std::vector<std::string> ends;
};

/// The values of one parameter in the events of one name.
std::vector<std::string> Sent(const std::vector<SentEvent>& events, std::string_view name,
                              const std::string& key) {
  // One value for each matching event, in the order sent, so ElementsAre with a single matcher
  // also proves that the event was sent just once. Each event of that name must carry the key.
  std::vector<std::string> values;
  for (const SentEvent& event : events) {
    if (event.name == name) values.push_back(*event.params.Find(key));
  }
  return values;
}

TEST(Downloads, ARealServerUpdatesTheGameAndResumesASongAfterAStage) {
  Nginx nginx;
  nginx.Replace("Resources/" + kStageTable, NewerStageTable());
  // The values come in unexpected forms. "4294967301" is 2^32 + 5 and is expected to be read as 5,
  // while "maybe" must leave a usable number.
  nginx.Replace("remote_config.json", R"({"revive_wait_time": 9, "old_ins_interval": "4294967301",
      "new_show_ins": "maybe", "not_spend": true, "default_endless": "1"})");
  const TempFolder folder;
  Player player(Served(folder, nginx.Url()));
  ASSERT_TRUE(Start(player));
  EXPECT_EQ(Row(999).stageName, "Morning Star");
  EXPECT_EQ(*ReadFile(KTRResourceManager::rootPath() / kStageTable), NewerStageTable());
  const PlayerData& profile = *Facade::Instance().playerData;
  EXPECT_THAT((std::array{profile.ReviveWaitTime0425(), profile.OldUserInsInterval2(),
                          profile.NewUserShowIns(), profile.DefaultEndless()}),
              ElementsAre(9, 5, 1, 0));
  EXPECT_EQ(profile.Spend(), "false");
  EXPECT_EQ(player.Store().GetInt("NewUserInsInterval2"), 2) << "one left out is stored too";

  Listener song("canon");
  // Progress must have been heard before the stage begins, so that there is a beginning on the
  // disk to resume from.
  ASSERT_TRUE(WaitPatiently(player, [&] { return !song.progress.empty(); }));
  ASSERT_TRUE(LoadStage(player, 999, LoadType::Line, GameMode::Normal));
  // The transfer has to come to rest before the file is measured, because the size is compared
  // with the resumed request below.
  player.Wait(2);
  Job::WaitForAll(Job::Kind::Network, 10);
  // With 4096 bytes held, for example, the log must show a request for "bytes=4096-" answered by
  // 206, partial content.
  const auto held = file_size(KTRResourceManager::clipPath() / "canon.temp");
  // Longer than a download may take.
  player.Machine().Stall(65);
  // One frame lets the game notice the jump of the clock. The song set aside for the stage must
  // not be timed out by it.
  player.Frame();
  EXPECT_THAT(song.ends, IsEmpty());

  // Leaving the stage is what sets the download going again.
  Facade::Instance().OnStageSceneClickBackAndNoPlay();
  EXPECT_EQ(song.Await(player), "finish");
  EXPECT_THAT(nginx.AccessLog(),
              HasSubstr(fmt::format("GET /Resources/clips/canon bytes={}- 206", held)));
  // A resumed download goes on from where it was: a fraction that fell back would break the order.
  EXPECT_TRUE(std::ranges::is_sorted(song.progress));
  EXPECT_LT(song.progress.front(), 0.5f);
  EXPECT_EQ(song.progress.back(), 1);
  EXPECT_TRUE(*ReadFile(KTRResourceManager::clipPath() / "canon") ==
              CloudFile("Resources/clips/canon"));
}

TEST(Downloads, EachFaultOfASongEndsInTheToastAndTheNextTryWorks) {
  // `reported` is looked for in the event's "info", not on the screen, where each failure shows
  // the same text.
  const struct {
    const char* song;
    Fault fault;
    /// Empty when the song loads all the same.
    const char* reported;
    // Sent in place of the real clip when not empty. These bodies go with IgnoredRange because the
    // request resumes at byte 1000, and "no archive" is only 10 bytes long.
    std::string served = {};
  } cases[] = {
      {"canon", Fault::NotFound, "拉url失败:Faulted:HTTP 404"},
      {"spring", Fault::Silence, "拉url失败:超时"},
      {"habanera", Fault::ServerError, "取到url但:HTTP 500"},
      {"kalinka", Fault::CutConnection, "取到url但:"},
      {"can_can", Fault::Stall, "取到url但:下载超时"},
      {"swan_lake", Fault::IgnoredRange, ""},
      {"fur_elise", Fault::WrongRange, "another range"},
      {"entertainer", Fault::RangeNotSatisfiable, "取到url但:HTTP 416"},
      {"washerwoman", Fault::ShortLength, "bytes arrived"},
      {"greensleeves", Fault::RedirectToDisk, "取到url但:HTTP 302"},
      {"symphony_40", Fault::IgnoredRange, "取到url但解压失败", "no archive"},
      {"night_music", Fault::IgnoredRange, "取到url但解压失败",
       Zipped("night_music.ogg", "no song")},
      {"../../../escaped", Fault::None, "not a file name"},
  };
  const TempFolder folder;
  RunApart([&] {
    FaultyServer server;
    // A real clip waits where the climbing name would lead, so that following the name would bring
    // a file and not merely a 404.
    server.Replace("escaped", CloudFile("Resources/clips/canon"));
    Player player(Served(folder, server.Url()));
    ASSERT_TRUE(Start(player));

    for (const auto& [song, fault, reported, served] : cases) {
      SCOPED_TRACE(song);
      const std::string path = std::string("Resources/clips/") + song;
      // False for the climbing name, which gets no leftover file and no second try.
      const bool plain = IsPlainFileName(song);
      // An earlier download has left its beginning.
      if (plain) {
        // The suffix is added to the joined path, giving "canon.temp" in the clip folder. Its 1000
        // bytes make the first try a resumed one.
        ASSERT_TRUE(WriteFile(KTRResourceManager::clipPath() / song += ".temp",
                              CloudFile(path).substr(0, 1000)));
      }
      server.Set(path, fault);
      if (!served.empty()) server.Replace(path, served);
      // The last case's toast and events are cleared, or they could satisfy this case's checks.
      Facade::Instance().HideMessagePanel();
      player.TakeEvents();

      Listener first(song);
      // The clock jumps only once the server is holding the request, so that the time passes
      // during the transfer. The jump is 60 for a body that stops midway and 8.5 for an answer
      // that never begins.
      if (fault == Fault::Stall || fault == Fault::Silence) {
        ASSERT_TRUE(WaitPatiently(player, [&] { return server.Stalled() > 0; }));
        player.Machine().Stall(fault == Fault::Stall ? 60 : 8.5);
      }
      if (*reported) {
        EXPECT_EQ(first.Await(player), NetworkFailureText());
        EXPECT_TRUE(player.WaitFor([] { return Player::ShowsText(NetworkFailureText()); }, 1));
        EXPECT_THAT(Sent(player.TakeEvents(), "ClipRequestFailed", "info"),
                    ElementsAre(HasSubstr(reported)));
        if (!plain) continue;
        // The server is put right, and its held connection must be gone before going on: a
        // leftover one would make the next wait for `Stalled() > 0` succeed too early.
        server.Set(path, Fault::None);
        server.Replace(path, CloudFile(path));
        while (server.Stalled() > 0) std::this_thread::yield();
        EXPECT_EQ(Listener(song).Await(player), "finish");
      } else {
        EXPECT_EQ(first.Await(player), "finish");
      }
      // Comparing all the bytes shows that the 1000 old ones were neither doubled nor joined to a
      // wrong part.
      EXPECT_TRUE(*ReadFile(KTRResourceManager::clipPath() / song) == CloudFile(path));
    }
    // A load that failed without being let go would still count here.
    EXPECT_FALSE(Resources().isLoading());
  });

  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path())) {
    // The first part of the relative path is compared: "data/_assets/lottery_config_0516.txt"
    // gives "data". Anything written beside these two folders fails.
    EXPECT_THAT(entry.path().lexically_relative(folder.Path()).begin()->string(),
                AnyOf("data", "services"))
        << entry;
  }
  // The next start, with the server gone, plays what the faults left.
  RunApart([&] {
    // With neither a server address nor a network, a song can finish only from the files on the
    // disk.
    Player player(PlayerOptions::In(folder));
    player.SetNetwork(platform::Reachability::None);
    ASSERT_TRUE(Start(player));
    for (const auto& row : cases) {
      if (IsPlainFileName(row.song)) EXPECT_EQ(Listener(row.song).Await(player), "finish");
    }
  });
}

TEST(Downloads, FaultyTablesFallBackAndALateOneIsKeptForTheNextStart) {
  const TempFolder folder;
  RunApart([&] {
    FaultyServer server;
    // One short row at the end is enough to refuse the whole table, so row 999 keeps its old name
    // below.
    server.Replace("Resources/" + kStageTable, NewerStageTable() + "7\tcut short");
    server.Replace("Resources/push_config_191211.txt", "<html>\nPlease log in\n</html>");
    server.Set("Resources/lottery_config_0516.txt", Fault::Stall);
    server.Set("Resources/lottery_dayCycle_config.txt", Fault::CutConnection);
    server.Replace("Resources/leaderboard_config.txt", "<resources><str");
    server.Replace("remote_config.json", "[");
    Player player(Served(folder, server.Url()));
    // The stalled table is waited for and run past its time limit before Start, and the second in
    // between gives the other answers time to arrive.
    ASSERT_TRUE(WaitPatiently(player, [&] { return server.Stalled() > 0; }));
    player.Wait(1);
    player.Machine().Stall(60);
    ASSERT_TRUE(Start(player));

    const auto events = player.TakeEvents();
    EXPECT_EQ(Row(999).stageName, "Evening Star");
    EXPECT_THAT(Sent(events, "StageConfigFailed", "r"), ElementsAre(HasSubstr("too few columns")));
    EXPECT_THAT(Sent(events, "lottert_config_failed", "r"),
                ElementsAre("拉取到了下载地址但是:下载超时"));
    EXPECT_THAT(Sent(events, "lottery_day_config_faild", "lan"), ElementsAre("English"));
    // Neither a refused table nor a part of one may stay behind; only folders are left.
    for (const auto& entry : std::filesystem::directory_iterator(KTRResourceManager::rootPath())) {
      EXPECT_TRUE(entry.is_directory()) << entry;
    }
  });
  RunApart([&] {
    FaultyServer server;
    server.Replace("Resources/" + kStageTable, NewerStageTable());
    server.Set("Resources/" + kStageTable, Fault::Silence);
    Player player(Served(folder, server.Url()));
    // The menu has to be reached while the server still keeps the stage table back. Only then is
    // the fault lifted and the late answer let through.
    ASSERT_TRUE(player.Menu());
    server.Set("Resources/" + kStageTable, Fault::None);
    EXPECT_TRUE(WaitPatiently(
        player, [] { return FileExists(KTRResourceManager::rootPath() / kStageTable); }));
    // The late table is on the disk by now, but the rows of a running game are not exchanged. The
    // next run reads "Morning Star" from it.
    EXPECT_EQ(Row(999).stageName, "Evening Star");
    EXPECT_THAT(Sent(player.TakeEvents(), "StageConfigTimeOut", "r"), ElementsAre("1"));
  });
  RunApart([&] {
    // A damaged table among the kept ones must not keep the menu from opening, even with no
    // network to replace it.
    ASSERT_TRUE(WriteFile(folder / "data/_assets/lottery_config_0516.txt", "damaged on the disk"));
    Player player(PlayerOptions::In(folder));
    player.SetNetwork(platform::Reachability::None);
    ASSERT_TRUE(player.Menu());
    EXPECT_EQ(Row(999).stageName, "Morning Star");
    EXPECT_THAT(Sent(player.TakeEvents(), "StageConfigFailed", "r"), ElementsAre("没网"));
  });
}

TEST(Downloads, TestModeKeepsItsOwnStageTableAndStartsWithoutOne) {
  const TempFolder folder;
  const std::string testTable = "Resources/stage_config_test.txt";
  RunApart([&] {
    Player player(PlayerOptions::In(folder));
    // Set before the menu is reached, since the stage table is chosen on the way there.
    player.Store().Set("TestMode", 1);
    player.SetNetwork(platform::Reachability::None);
    ASSERT_TRUE(player.Menu());
    EXPECT_EQ(Row(999).stageName, "Evening Star");
  });
  RunApart([&] {
    FaultyServer server;
    server.Replace(testTable, NewerStageTable());
    Player player(Served(folder, server.Url()));
    player.Store().Set("TestMode", 1);
    ASSERT_TRUE(Start(player));
    EXPECT_EQ(Row(999).stageName, "Morning Star");
    EXPECT_EQ(*ReadFile(KTRResourceManager::rootPath() / "stage_config_test.txt"),
              NewerStageTable());
    // The test table has a file of its own and must not be stored under the ordinary table's name,
    // where a normal start would find it.
    EXPECT_FALSE(FileExists(KTRResourceManager::rootPath() / kStageTable));
  });
}

TEST(Downloads, AnUnreadableTableEndsTheGameBeforeTheMenu) {
  const TempFolder folder;
  // A folder in the table's place exists but cannot be read as a file.
  create_directories(folder / "data/_assets" / kStageTable);
  Player player(PlayerOptions::In(folder));
  EXPECT_FALSE(player.Menu());
  EXPECT_EQ(Loop::QuitRequested(), 1);
  EXPECT_THAT(player.TakeErrors(), ElementsAre(HasSubstr(kStageTable)));
}

TEST(Downloads, CoversAndStageFilesAreKeptOnlyWhenSoundAndOnlyInTheDataFolder) {
  FaultyServer server;
  server.Replace("Resources/img/spr_stage_22", "no archive");
  server.Replace("Resources/stage/stage_2", "<html>Please log in</html>");
  server.Set("Resources/stage/stage_4", Fault::ServerError);
  server.Replace("escaped", CloudFile("Resources/clips/canon"));
  const TempFolder folder;
  Player player(Served(folder, server.Url()));
  ASSERT_TRUE(Start(player));
  const auto idle = [] { return Resources().stageImageLoadList.empty(); };
  // Covers asked for by the start itself are finished first, so that the order below begins with
  // an empty list.
  ASSERT_TRUE(WaitPatiently(player, idle));

  for (const int id : {22, 19, 14, 19, 13, 12345}) Resources().LoadStageImage(id);
  // The load under way stays in front and each new request goes right behind it. After 22, 19 and
  // 14 the list is 22, 14, 19; asking for 19 again moves it up to give 22, 19, 14; then 13 and
  // 12345 each step in second.
  EXPECT_THAT(Resources().stageImageLoadList, ElementsAre(22, 12345, 13, 19, 14));
  ASSERT_TRUE(WaitPatiently(player, idle));
  EXPECT_TRUE(Row(14).stageimage);
  EXPECT_FALSE(Row(22).stageimage || FileExists(KTRResourceManager::imagePath() / "spr_stage_22"));

  // True when the file loaded and false when it failed. If neither callback came in time,
  // `value()` throws, so a load that hangs cannot pass for a failure.
  const auto loads = [&](const std::string& name) {
    std::optional<bool> loaded;
    Resources().LoadStageLoadFileAsyn(
        name, [&](const std::string&) { loaded = true; },
        [&](const std::string&) { loaded = false; });
    WaitPatiently(player, [&] { return loaded.has_value(); });
    return loaded.value();
  };
  EXPECT_TRUE(loads("stage_1"));
  // One that cannot be kept is played all the same.
  create_directories(KTRResourceManager::stagePath() / "stage_10/taken");
  EXPECT_TRUE(loads("stage_10"));
  player.TakeErrors();
  EXPECT_FALSE(loads("stage_4"));
  // The result is left open on purpose: what matters is that the page is not kept as a stage file.
  loads("stage_2");
  player.TakeErrors();
  EXPECT_FALSE(KTRResourceManager::HasStageLoadFile("stage_2"));

  // Two depths of climbing, the parent folder itself and an empty name, each tried as a stage file
  // and as a song.
  for (const char* name : {"../../escaped", "../../../escaped", "..", ""}) {
    EXPECT_FALSE(loads(name));
    EXPECT_EQ(Listener(name).Await(player), NetworkFailureText());
  }
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path())) {
    // The stem leaves out the extension, so "escaped.temp" would be caught as well.
    EXPECT_NE(entry.path().stem(), "escaped") << entry;
  }
  player.SetNetwork(platform::Reachability::None);
  EXPECT_TRUE(loads("stage_1"));
}

TEST(Downloads, ListenersShareOneLoadAndMayAskAgainFromACallback) {
  Player player;
  ASSERT_TRUE(Start(player));
  player.TakeEvents();
  Listener preview("canon"), road("canon", LoadActionMode::StageLoad);
  // The optional lets the callback build the listener in place, at the address its own callbacks
  // will use.
  std::optional<Listener> again;
  // This request brings no progress or failure callback, so the game must cope with empty ones
  // when it reports to all listeners.
  Resources().LoadClipResAsyn(
      "canon", {}, [&] { again.emplace("canon"); }, {}, LoadActionMode::None, "OTHER");
  // Tells the listeners of a failure but neither stops the load nor drops them: `preview` hears
  // "finish" later, while `road` is removed by its mode and does not.
  Resources().CallLoadFailedAction("canon", "cancel");
  Resources().RemoveLoadAction("canon", LoadActionMode::StageLoad);
  ASSERT_TRUE(player.WaitFor([&] { return again.has_value(); }));
  EXPECT_EQ(again->Await(player), "finish");
  EXPECT_EQ(preview.Await(player), "cancel, finish");
  EXPECT_EQ(road.Await(player), "cancel");
  // One request for four listeners, marked as the first asked. Those who joined it, and the one
  // who asked again, caused no other.
  EXPECT_THAT(Sent(player.TakeEvents(), "ClipRequest", "p"), ElementsAre("TL"));

  // The game was closed between a download's last byte and its renaming.
  ASSERT_TRUE(WriteFile(KTRResourceManager::clipPath() / "spring.temp",
                        CloudFile("Resources/clips/spring")));
  EXPECT_EQ(Listener("spring").Await(player), "finish");
  // A song that cannot be written or moved into place fails, and lets go of its load.
  for (const auto& [song, taken, reported] :
       {std::tuple{"kalinka", "kalinka.temp", "cannot write kalinka.temp"},
        {"habanera", "habanera/taken", "Is a directory"}}) {
    // A folder named "kalinka.temp" blocks the writing, and a folder "habanera" that is not empty
    // blocks the final renaming.
    create_directories(KTRResourceManager::clipPath() / taken);
    player.TakeEvents();
    EXPECT_EQ(Listener(song).Await(player), NetworkFailureText());
    EXPECT_THAT(Sent(player.TakeEvents(), "ClipRequestFailed", "info"),
                ElementsAre(HasSubstr(reported)));
  }
  ASSERT_TRUE(player.WaitFor([] { return !Resources().isLoading(); }));

  const TempFolder music;
  ASSERT_TRUE(WriteFile(music / "noise.mp3", "no song"));
  for (const char* name : {"noise.mp3", "missing.mp3"}) {
    // With the last argument true, the song is the path of a file of the player's own. A broken
    // file and a missing one give the same message, which is not the network's.
    EXPECT_EQ(Listener(music / name, LoadActionMode::StageLoad, true).Await(player),
              SimpleLocalization::GetText("mp3Originaldel"));
  }

  player.Wait(4);
  // After these seconds on the carrier's network nothing has been preloaded. Only the change to a
  // local network lets PreLoadClip fetch songs.
  EXPECT_FALSE(KTRResourceManager::HasLocalClipAsset("greensleeves"));
  player.SetNetwork(platform::Reachability::LocalArea);
  Resources().PreLoadClip();
  EXPECT_TRUE(player.WaitFor([] { return KTRResourceManager::HasLocalClipAsset("can_can"); }, 20));
}

}  // namespace
}  // namespace game
