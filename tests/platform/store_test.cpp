/*
 * Tests that the SQLite store keeps committed values through a kill, a damaged file and a full
 * disk, and that one game at a time holds the folder. The fixture gives each test a fresh folder,
 * and Open can be called again on it to see what reached the disk. Stores are closed by leaving a
 * block or loop pass before the next one is opened.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/base/random.h"
#include "platform/store/folder_lock.h"
#include "platform/store/sqlite_store.h"
#include "support/run_apart.h"
#include "support/temp_folder.h"

namespace platform {
namespace {

using namespace engine;
using Value = KeyValueStore::Value;

class StoreTest : public testing::Test {
 protected:
  std::shared_ptr<SqliteStore> Open() {
    auto store = SqliteStore::Open(folder.Path());
    // Throws because a function that returns a value cannot use ASSERT; the test framework reports
    // the exception as a failure.
    if (!store) throw std::runtime_error(store.Reason());
    return *store;
  }

  // Must stay above file, which is built from it.
  support::TempFolder folder;
  const Path file = folder / SqliteStore::kFileName;
};

TEST_F(StoreTest, KeepsEachTypeAndOnlyWhatWasCommitted) {
  // The values cover both an empty string and one with a zero byte inside, and the last key would
  // break an SQL statement if it were pasted into the text.
  const std::pair<std::string, Value> entries[] = {{"int", -7},
                                                   {"float", 2.f},
                                                   {"digits", "12"},
                                                   {"empty", ""},
                                                   {"Skin '); --", std::string("a\0b", 3)}};
  {
    const auto store = Open();
    store->Set("wiped", 1);
    store->Commit();
    store->DeleteAll();
    for (const auto& [key, value] : entries) store->Set(key, value);
    store->Commit();
    store->Set("uncommitted", 1);
  }
  const auto store = Open();
  for (const auto& [key, value] : entries) EXPECT_EQ(store->Find(key), value) << key;
  EXPECT_FALSE(store->Find("wiped"));
  EXPECT_FALSE(store->Find("uncommitted"));
  // The text "12" is not converted to a number, so the default comes back.
  EXPECT_EQ(store->GetInt("digits", 5), 5);
  EXPECT_FALSE(store->Recovered());
}

TEST_F(StoreTest, HoldsWholeFramesWheneverTheProcessIsKilled) {
  constexpr int kKeys = 40;
  RandomStream random(1);
  int frame = 0;
  for (int kill = 0; kill < 200; ++kill) {
    int started[2];
    ASSERT_EQ(pipe(started), 0);
    const pid_t writer = fork();
    if (writer == 0) {
      const auto store = Open();
      for (int next = frame + 1;; ++next) {
        // A frame sets all 40 keys to one number before it commits, so two different values after
        // a kill would mean a torn commit. Padding to 200 characters makes a frame at least 8,000
        // bytes.
        for (int key = 0; key < kKeys; ++key)
          store->Set(std::to_string(key), fmt::format("{:200}", next));
        store->Commit();
        if (next == frame + 1) close(started[1]);
      }
    }
    // With this copy open, the read below would never see the pipe end. It returns 0 once the
    // writer closes its own end after the first commit.
    close(started[1]);
    // Most die while they write, and every fourth while it opens the store.
    char none;
    if (kill % 4 != 0) ASSERT_EQ(read(started[0], &none, 1), 0);
    close(started[0]);
    usleep(random.Range(0, 4000));
    ::kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);

    const auto store = Open();
    ASSERT_FALSE(store->Recovered());
    for (int key = 1; key < kKeys; ++key)
      ASSERT_EQ(store->Find(std::to_string(key)), store->Find("0"));
    const int reached = std::stoi(store->Get<std::string>("0", "0"));
    // A frame that was found on disk once must not be lost by a later kill.
    ASSERT_GE(reached, frame);
    frame = reached;
  }
  // Of the 200 kills, 150 wait for a first commit, and each of those adds at least one frame.
  EXPECT_GE(frame, 150);
}

TEST_F(StoreTest, StartsFromTheCopyAndKeepsTheDamagedFile) {
  const std::function<std::string(std::string)> damages[] = {
      [](std::string) { return ""; },
      [](std::string) { return std::string(9000, 'x'); },
      [](std::string bytes) { return bytes.substr(0, bytes.size() / 2); },
      [](std::string bytes) { return bytes.replace(4096, 4096, 4096, '\xff'); },
  };
  {
    const auto store = Open();
    store->Set("Diamond", 860);
    store->Checkpoint();
  }
  int count = 0;
  for (const auto& damage : damages) {
    // Reads the file that the previous round restored, so each kind of damage is done to a good
    // store.
    const std::string damaged = damage(*ReadFile(file));
    ASSERT_TRUE(WriteFile(file, damaged));
    const auto store = Open();
    EXPECT_TRUE(store->Recovered());
    EXPECT_EQ(store->GetInt("Diamond"), 860);
    EXPECT_EQ(*ReadFile(Path(file) += fmt::format(".damaged-{}", ++count)), damaged);
  }
  // Recovery also put the main file right, so the next start is an ordinary one.
  EXPECT_FALSE(Open()->Recovered());

  ASSERT_TRUE(WriteFile(file, "neither"));
  ASSERT_TRUE(WriteFile(folder / SqliteStore::kCopyName, "is any good"));
  // With both files unreadable the store starts empty instead of failing to open.
  EXPECT_FALSE(Open()->Find("Diamond"));
}

TEST_F(StoreTest, OwnsUpToAFullDiskAndCatchesUpAfterwards) {
  support::RunApart([this] {
    const auto store = Open();
    // Writing past the size limit raises SIGXFSZ, which would end the process. Ignored, it lets
    // the write fail with an error, as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    // The hard limit stays infinite, so that the soft one can be raised again.
    rlimit room{0, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &room);
    store->Set("Diamond", 5);
    store->Commit();
    // Kept for later, because under the limit a failed check could not be written to a log file
    // either.
    const bool failed = store->Failing();

    room.rlim_cur = RLIM_INFINITY;
    setrlimit(RLIMIT_FSIZE, &room);
    // Nothing new is set, so this commit has to write the value still owed from before.
    store->Commit();
    EXPECT_TRUE(failed);
    EXPECT_FALSE(store->Failing());
  });
  EXPECT_EQ(Open()->GetInt("Diamond"), 5);
}

TEST_F(StoreTest, RefusesASecondGameOnTheFolder) {
  {
    const auto first = FolderLock::Take(folder.Path());
    ASSERT_TRUE(first);
    EXPECT_THAT(FolderLock::Take(folder.Path()).Reason(), testing::HasSubstr("already running"));
  }
  // Leaving the block released the first lock.
  EXPECT_TRUE(FolderLock::Take(folder.Path()));
}

}  // namespace
}  // namespace platform
