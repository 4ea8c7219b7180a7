/*
 * Exercises the desktop side of the platform layer: archives, transfers, score boards,
 * notifications, the event log, crash logs, installed applications and the music folder. The tests
 * are independent and keep their files in temporary folders. Two of them touch state beyond their
 * own objects, the log's subscribers and the clock behind DateTime, and both undo that before they
 * end.
 */
#include <gmock/gmock.h>

#include <csignal>
#include <thread>

#include "platform/cloud/archive.h"
#include "platform/cloud/curl_transfer.h"
#include "platform/device/desktop_device.h"
#include "platform/game_services/boards.h"
#include "platform/music/music_folder.h"
#include "platform/notifications/desktop_notifications.h"
#include "platform/sdk/local_crash_reporter.h"
#include "platform/sdk/local_sdk.h"
#include "support/temp_folder.h"
#include "support/zip_file.h"

namespace platform {
namespace {

using namespace engine;
using namespace testing;

TEST(Archive, RefusesWhatIsDamagedOrUnpacksTooLarge) {
  const std::string sound = support::Zipped("a.ogg", "some bytes");
  EXPECT_EQ(UnpackArchive(sound)->at(0).bytes, "some bytes");

  std::string flipped = sound;
  // The name is 5 bytes long, so this flips one bit shortly after it and leaves the name whole.
  flipped[sound.find("a.ogg") + 8] ^= 1;
  EXPECT_FALSE(UnpackArchive(flipped));
  EXPECT_FALSE(UnpackArchive(sound.substr(0, sound.size() / 2)));
  // Zeros pack very small, so the limit has to be measured on the unpacked size, here one byte
  // over.
  EXPECT_FALSE(UnpackArchive(support::Zipped("bomb", std::string(kMostArchiveBytes + 1, 0))));
}

TEST(CurlTransfer, RefusesToHoldUpTheGamesThread) {
  const support::TempFolder folder;
  ASSERT_TRUE(WriteFile(folder / "table", "rows"));
  CurlTransfer::InitLibrary();
  // The same fetch runs twice, first on this thread, where it must be refused, and then inside a
  // Request. A file URL needs no server.
  const auto fetch = [&]() -> Result<std::string> {
    std::string bytes;
    const Result<> outcome =
        CurlTransfer("file://" + (folder / "table").string(), "file")
            .Run({}, [&](std::string_view block) { return bytes += block, Result<>(); });
    return outcome ? Result<std::string>(bytes) : Failure{outcome.Reason()};
  };
  std::vector<std::string> errors;
  {
    // The subscription ends with the block, so errors holds what the refused fetch logged and
    // nothing from the later one.
    const auto listening = Log::Subscribe([&](Log::Level level, std::string_view line) {
      if (level == Log::Level::Error) errors.emplace_back(line);
    });
    EXPECT_FALSE(fetch());
  }
  EXPECT_THAT(errors, ElementsAre(HasSubstr("game's own thread")));

  const Request<std::string> apart([&](std::stop_token) { return fetch(); });
  while (!apart.Done()) std::this_thread::yield();
  ASSERT_TRUE(apart.Outcome()) << apart.Outcome().Reason();
  EXPECT_EQ(*apart.Outcome(), "rows");
}

TEST(Boards, KeepTheTenBestAndSurviveTheirFile) {
  Boards boards;
  std::vector<Score>& board = boards["stage/Can-Can"];
  for (int value = 0; value <= 12; ++value) Rank(board, {"Ann", value, DateTime(2026, 3, 2)});
  // Equal to a row that Ann already has, so it is not listed again. Bo's 12 does get a row, below
  // the earlier one. The board is then 12, 12, 11 and on down to 4, ten rows; a second 12 for Ann
  // would have pushed out the 4.
  Rank(board, {"Ann", 12, DateTime(2026, 3, 3)});
  Rank(board, {"Bo", 12, DateTime(2026, 3, 4)});

  ASSERT_EQ(board.size(), kBoardRows);
  EXPECT_EQ(board[0], (Score{"Ann", 12, DateTime(2026, 3, 2)}));
  EXPECT_EQ(board[1].player, "Bo");
  EXPECT_EQ(board.back().value, 4);
  // A line that cannot be read is passed over and the boards after it are kept.
  EXPECT_EQ(ParseBoards("torn\tline\n" + BoardsText(boards)), boards);
}

TEST(Notifications, ArriveOnceOrDailyAndAPastHourMeansTomorrow) {
  DateTime now(2026, 3, 2, 19, 0, 0);
  DateTime::SetSource([&] { return now; });
  DesktopNotifications notifications(false);
  std::string arrived;
  notifications.onReceive.Add(notifications, [&](const std::string& event) { arrived += event; });
  const auto after = [&](double hours) {
    // Moves the fake clock, delivers what has fallen due, and empties the record so that the next
    // step starts afresh.
    now = now.AddHours(hours);
    notifications.DeliverDue();
    return std::exchange(arrived, {});
  };

  // The clock starts at 19:00. The second request with id 1 replaces the first, so nothing comes
  // at 20:00 and "once" comes at 21:00. An hour ago was 18:00, so "daily" first arrives at 18:00
  // tomorrow.
  notifications.Schedule({1, "replaced", TimeSpan::FromHours(1)});
  notifications.Schedule({1, "once", TimeSpan::FromHours(2)});
  notifications.Schedule({2, "daily", TimeSpan::FromHours(-1), TimeSpan::FromDays(1)});
  EXPECT_EQ(after(1.5), "");
  EXPECT_EQ(after(1), "once");
  EXPECT_EQ(after(21), "daily");
  // Three daily times have passed by now, but they arrive as one notification.
  EXPECT_EQ(after(72), "daily");
  EXPECT_EQ(after(1), "");
  notifications.Cancel(2);
  EXPECT_EQ(after(48), "");
  // The source refers to the local variable now, so it must be removed before the test returns.
  DateTime::SetSource({});
}

TEST(LocalSdk, StaysWithinItsCapAndNeverWritesTheKey) {
  const support::TempFolder folder;
  LocalSdk sdk(folder / "events.jsonl");
  sdk.Start("secret", {{"channel", "lock_new"}});
  EXPECT_THAT(*ReadFile(folder / "events.jsonl"),
              AllOf(HasSubstr("lock_new"), Not(HasSubstr("secret"))));

  // More than 360,000 bytes in all, enough to fill the log past its cap. The bytes 0xFF are not
  // valid UTF-8 and must not stop an event from being written.
  for (int i = 0; i < 900; ++i) sdk.Send("Play", {{"not UTF-8", std::string(400, '\xff')}});
  sdk.Send("Last", {});
  EXPECT_THAT(*ReadFile(folder / "events.jsonl"), HasSubstr("Last"));
  EXPECT_LE(file_size(folder / "events.jsonl"), LocalSdk::kMostBytes);
  // file_size throws if the file is missing, so this also shows that older events were moved
  // aside.
  EXPECT_LE(file_size(folder / "events.jsonl.old"), LocalSdk::kMostBytes);
}

TEST(CrashReporter, AFatalSignalLeavesALog) {
  const support::TempFolder folder;
  const auto crash = [&] {
    LocalCrashReporter reporter;
    reporter.Start({});
    reporter.CatchCrashes(folder.Path());
    std::abort();
  };
  // The crash happens in a child process, which must still die of SIGABRT after writing its log.
  // The folder was made beforehand, so the log can be read here.
  EXPECT_EXIT(crash(), KilledBySignal(SIGABRT), "");
  const Path log = std::filesystem::directory_iterator(folder.Path())->path();
  EXPECT_THAT(log.filename().string(), MatchesRegex("20.._.._..-.._.._..\\.txt"));
  EXPECT_THAT(*ReadFile(log), HasSubstr("\r\n[type]:Exception\r\n[exception message]:SIGABRT\r\n"));
}

TEST(DesktopDevice, NamesLanguagesAndQuotesTheShortcut) {
  const std::pair<const char*, const char*> locales[] = {{"de_AT.UTF-8", "German"},
                                                         {"zh", "ChineseSimplified"},
                                                         {"zh_TW", "ChineseTraditional"},
                                                         {"nl", "Unknown"},
                                                         {"", "Unknown"}};
  for (const auto& [locale, language] : locales) EXPECT_EQ(LanguageOfLocale(locale), language);
  // A desktop entry is unescaped twice, first as a string and then as a quoted argument, so the
  // dollar sign needs two backslashes. A single percent sign would begin a field code and is
  // doubled.
  EXPECT_THAT(DesktopEntry("/my games/$100%/orvanta", "icon.png"),
              HasSubstr("\nExec=\"/my games/\\\\$100%%/orvanta\"\n"));
}

TEST(DesktopDevice, KnowsApplicationsByTheirDesktopEntries) {
  const support::TempFolder folder;
  for (const char* name : {"org.example.Chat.desktop", "mimeinfo.cache"}) {
    ASSERT_TRUE(WriteFile(folder / name, ""));
  }
  // A missing folder is passed over, and files without the .desktop ending are not applications.
  EXPECT_EQ(DesktopDevice("English", {folder / "missing", folder.Path()}).InstalledApps(),
            std::vector<std::string>{"org.example.Chat"});
}

TEST(MusicFolder, ListsTheSongsBelowIt) {
  const support::TempFolder folder;
  // The ending counts in either case, subfolders are searched, and the hidden folder is left out.
  for (const char* name : {"b.mp3", "Album/a.MP3", "cover.png", ".trash/c.mp3"}) {
    ASSERT_TRUE(WriteFile(folder / name, ""));
  }
  EXPECT_THAT(MusicFolder(folder.Path()).Songs(),
              ElementsAre(folder / "Album/a.MP3", folder / "b.mp3"));
  EXPECT_FALSE(MusicFolder(folder / "missing").Permitted());
}

}  // namespace
}  // namespace platform
