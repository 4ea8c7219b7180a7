/*
 * Runs whole builds in scratch folders and checks what gets made, written, deleted and reported.
 * Each call of the fixture's Run creates a new Build, so one run can learn of an earlier one only
 * through the output and cache folders on disk. The table test feeds AddTables one good and one
 * broken text per format.
 */
#include "pack/build.h"

#include <gmock/gmock.h>

#include "pack/tables.h"
#include "pack/tool.h"

namespace pack {
namespace {

class PackBuild : public testing::Test {
 protected:
  /// Builds one product whose bytes are its digest; "bad" cannot be made.
  std::vector<std::string> Run(std::string_view folder, const Path& name,
                               const std::string& digest) {
    Build build(scratch / "content", scratch / folder, scratch / "cache");
    // `made` rises only when the cache has nothing for this digest, while `written` below rises
    // each time the product itself is asked for.
    const Maker cached = build.Cached(digest, [&]() -> Result<std::string> {
      ++made;
      if (digest == "bad") return Failure{"no good"};
      return digest;
    });
    build.Add(name, digest, [&] { return ++written, cached(); });
    return build.Run();
  }

  Scratch scratch;
  int made = 0;
  int written = 0;
};

TEST_F(PackBuild, MakesOnlyWhatIsOutOfDate) {
  Run("out", "a", "one");
  Run("out", "a", "one");
  EXPECT_EQ(written, 1);

  // A lost file and a second output folder each cost a write, from 1 to 3, but the shared cache
  // spares the making.
  DeleteFile(scratch / "out/a");
  Run("out", "a", "one");
  Run("other", "a", "one");
  EXPECT_EQ(written, 3);
  EXPECT_EQ(made, 1);

  Run("out", "a", "two");
  EXPECT_EQ(*ReadFile(scratch / "out/a"), "two");
  // This run no longer adds "a", so its old file must leave the output folder.
  Run("out", "b", "two");
  EXPECT_FALSE(FileExists(scratch / "out/a"));
}

TEST_F(PackBuild, AFaultIsReportedOnEveryRun) {
  Run("out", "a", "one");
  // A failure must not count as up to date, so the second pass has to give the same reason again.
  for (int i = 0; i < 2; ++i) EXPECT_THAT(Run("out", "a", "bad"), testing::ElementsAre("no good"));
}

TEST(PackTables, ABrokenTableNamesItsFileAndItsFault) {
  struct Case {
    std::string path, good, bad, reason;
  };
  const Case cases[] = {
      {"tables/wheel.txt", "1\tprizes\nid\tkind\n7\t2\n\n", "1\tprizes\nid\tkind\n7\t2\n8\n",
       "content/tables/wheel.txt: line 4 has 1 fields instead of 2"},
      {"tables/wheel.txt", "1\tprizes\nid\tchance\tname\n1\t30\tgem\n2\t20\tx2\n3\t2.5\theart\n",
       "1\tprizes\nid\tchance\tname\n1\t30\tgem\n2\t3k\tx2\n3\t2.5\theart\n4\t9\tgem\n",
       "content/tables/wheel.txt: line 4: chance \"3k\" is not a number"},
      {"tables/Configs/Gifts.json", R"({"list": [{"id": 1}]})", R"({"list": [{"id": 1}})",
       "content/tables/Configs/Gifts.json: [json.exception.parse_error"},
      {"cloud/Resources/boards.txt", "<?xml version=\"1.0\"?>\n<resources><string/></resources>",
       "<?xml version=\"1.0\"?>\n<resources><string></resources>",
       "content/cloud/Resources/boards.txt: Start-end tags mismatch"},
  };
  for (const Case& table : cases) {
    for (const std::string& text : {table.good, table.bad}) {
      // A fresh folder for each text keeps the broken table from meeting the good one's output or
      // cache.
      const Scratch scratch;
      ASSERT_TRUE(WriteFile(Path(scratch / "content") / table.path, text));
      Build build(scratch / "content", scratch / "out", scratch / "cache");
      AddTables(build);
      if (text == table.good) {
        EXPECT_THAT(build.Run(), testing::IsEmpty()) << text;
      } else {
        EXPECT_THAT(build.Run(), testing::ElementsAre(testing::HasSubstr(table.reason)));
      }
    }
  }
}

}  // namespace
}  // namespace pack
