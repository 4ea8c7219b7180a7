/*
 * Runs PlayerData on a store held in memory, to pin down its defaults, the exact spelling of its
 * keys, what it goes on remembering and what it puts into the cloud copy. The fixture swaps its
 * own store into the shared Services before a test creates a profile, and puts the former one back
 * at the end.
 */
#include <gmock/gmock.h>

#include "game/data/player_data.h"
#include "platform/services.h"
#include "support/engine_test.h"

namespace game {
namespace {

using namespace testing;
using Value = platform::KeyValueStore::Value;

/// Holds what it is given, so that the keys can be read back as they were written.
struct MemoryStore final : platform::KeyValueStore {
  std::optional<Value> Find(const std::string& key) const override {
    const auto found = values.find(key);
    return found == values.end() ? std::nullopt : std::optional(found->second);
  }
  void Set(const std::string& key, Value value) override { values[key] = std::move(value); }
  void DeleteAll() override { values.clear(); }
  bool Recovered() const override { return false; }
  bool Failing() const override { return false; }

  std::map<std::string, Value> values;
};

class ProfileTest : public support::EngineTest {
 protected:
  void SetUp() override { services.store = store; }
  void TearDown() override {
    services.store = before;
    EngineTest::TearDown();
  }

  PlayerData& Profile() { return engine::Object::Create("PlayerData").Add<PlayerData>(); }

  platform::Services& services = platform::Services::Current();
  // Captured while the fixture is constructed, before SetUp replaces the store. It has to stay
  // declared after services, from which it is initialised.
  const std::shared_ptr<platform::KeyValueStore> before = services.store;
  const std::shared_ptr<MemoryStore> store = std::make_shared<MemoryStore>();
};

TEST_F(ProfileTest, AFreshStoreGivesTheDefaults) {
  const PlayerData& profile = Profile();
  EXPECT_THAT((std::array{profile.Energy(), profile.Resurrection(), profile.Diamond(),
                          profile.LastMusicID(), profile.NowBGColor(), profile.Count4Ins(),
                          profile.PlayerImage(), profile.LottertRed(), profile.UpdateHintTime()}),
              ElementsAre(15, 2, 0, 999, 2, -1, -1, 1, -1));
  // The two spaces belong to the name. The next test builds the key "SkinShining  Dot" from the
  // same text, so tidying it would change the key.
  EXPECT_EQ(profile.SelectedSkin(), "Shining  Dot");
  EXPECT_EQ(profile.PK_BlackList(), "999");
  // Whole seconds, though the heart refill later reads it as ticks.
  const std::optional<int64_t> refill = ParseInt64(profile.ReplyEnergyTime());
  ASSERT_TRUE(refill);
  const int64_t nowSeconds = DateTime::Now().Ticks() / kTicksPerSecond;
  // The clock may move on between the profile's reading and this one, so a few seconds of
  // difference are accepted.
  EXPECT_NEAR(static_cast<double>(*refill), static_cast<double>(nowSeconds), 5);
  EXPECT_TRUE(store->values.empty()) << "reading writes nothing";
}

TEST_F(ProfileTest, KeysAreSpelledAsStoredAndOutliveAWipedStore) {
  // The map is filled directly, so the spelling of these keys comes from the test and not from the
  // class under test.
  store->values = {{"LotteryCounr1Day", 4}, {"MusicDelay", 0.25f}, {"Crown7", 3}};
  PlayerData& profile = Profile();
  EXPECT_EQ(profile.LotteryCounr1Day(), 4);
  EXPECT_EQ(profile.MusicDelay(), 0.25f);

  profile.SetSkin("Shining  Dot", 1);
  profile.SetCrown(-3, 2);
  profile.SetNotfiState(1);
  EXPECT_EQ(profile.GetCrown(12), 0);
  EXPECT_EQ(profile.GetCrown(7), 3);
  EXPECT_THAT(store->values,
              IsSupersetOf({Pair("SkinShining  Dot", Value(1)), Pair("Crown-3", Value(2)),
                            Pair("NotfiState", Value(1))}));
  EXPECT_FALSE(store->values.contains("Crown12")) << "a read stores nothing";
  // Every entry touched in this run goes into the cloud copy, in the order it was first touched.
  EXPECT_THAT(profile.GenerateUpload(), StartsWith("Crown-3\t2\nCrown12\t0\nCrown7\t3\n"));
  // The next copy holds what changed since, and what was first touched since.
  profile.SetCrown(12, 1);
  // Crown40 is first touched after the first copy and so comes last, while Crown12 keeps its place
  // and shows its new value 1.
  profile.GetCrown(40);
  EXPECT_THAT(profile.GenerateUpload(),
              StartsWith("Crown-3\t2\nCrown12\t1\nCrown7\t3\nCrown40\t0\n"));

  // Values read earlier survive the wipe in the profile's memory: 4 and 3 still come back from an
  // empty store. The setter then writes its own key and does not bring back the others.
  store->DeleteAll();
  EXPECT_EQ(profile.LotteryCounr1Day(), 4);
  EXPECT_EQ(profile.GetCrown(7), 3);
  profile.SetLotteryCounr1Day(5);
  EXPECT_THAT(store->values, ElementsAre(Pair("LotteryCounr1Day", Value(5))));
}

}  // namespace
}  // namespace game
