/*
 * Checks that progress survives what can happen to its files: a lost data folder, a damaged
 * profile, a backup that cannot be written and a full disk. Values are put into the store before
 * the menu is opened, so that the game starts up with them, and the outcome is read from the
 * store, the files and the message on the screen. Players that share a temporary folder stand for
 * one player starting the game again.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "game/core/facade.h"
#include "game/data/network_failure.h"
#include "game/data/player_data.h"
#include "game/data/stage_config.h"
#include "game/localization/simple_localization.h"
#include "support/player.h"

namespace game {
namespace {

using namespace support;
using namespace testing;

const std::pair<std::string, int> kProgress[] = {
    {"Crown3", 3},           {"Crown12", 2},          {"TopScore3", 4218},
    {"StageTopDiamond3", 7}, {"StageProgress12", 82}, {"Cup22", 4},
    {"EndlessScore22", 900}, {"StageUnlocked22", 1},  {"SkinComet", 1},
};

bool Toasts(Player& player, const std::string& text) {
  return player.WaitFor([&] { return Player::ShowsText(text); }, 3);
}

bool ToastsKey(Player& player, std::string_view key) {
  return Toasts(player, SimpleLocalization::GetText(key));
}

TEST(Saving, ABackupOutlivesTheDataFolderAndARestoreLowersNothing) {
  const TempFolder folder;
  RunApart([&] {
    Player player(PlayerOptions::In(folder));
    player.SkipFirstRun();
    for (const auto& [key, value] : kProgress) player.Store().Set(key, value);
    ASSERT_TRUE(player.Menu());
    EventHandler::ExecuteEvent(EventConst::BtnBackupGameData);
    EXPECT_TRUE(ToastsKey(player, "success"));
  });
  // Only the data folder goes; the backup lies under `services`, which the second player shares.
  remove_all(folder / "data");
  RunApart([&] {
    Player player(PlayerOptions::In(folder));
    player.SkipFirstRun();
    // Neither key is in kProgress, so the restore has to leave these two as they are.
    player.Store().Set("TopScore12", 77);
    player.Store().Set("Crown28", 1);
    player.SetNetwork(platform::Reachability::None);
    ASSERT_TRUE(player.Menu());
    EventHandler::ExecuteEvent(EventConst::BtnRestoreGameData);
    EXPECT_TRUE(Toasts(player, NetworkFailureText()));
    EXPECT_EQ(player.Store().GetInt("Crown3"), 0);

    // The first try only signs in.
    player.SetNetwork(platform::Reachability::LocalArea);
    for (int attempt = 0; attempt < 2; ++attempt) {
      EventHandler::ExecuteEvent(EventConst::BtnRestoreGameData);
      player.Wait(0.5);
    }
    EXPECT_TRUE(ToastsKey(player, "success"));
    for (const auto& [key, value] : kProgress) EXPECT_EQ(player.Store().GetInt(key), value) << key;
    EXPECT_EQ(player.Store().GetInt("TopScore12"), 77);
    Facade& facade = Facade::Instance();
    // Three and two crowns come from the backup and one was earned since: 6.
    EXPECT_EQ(facade.GetAllCrown(), 6);
    EXPECT_TRUE(facade.stageConfig->Item(22)->unlocked);
    EXPECT_TRUE(facade.stageConfig->Item(1)->unlocked) << "five crowns open it";
  });
}

TEST(Saving, ANewPlayerIsSavedUnaskedAndAFailedBackupSaysSo) {
  const TempFolder folder;
  const Path saved = folder / "services/default.save";
  Player player(PlayerOptions::In(folder));
  player.SkipFirstRun();
  ASSERT_TRUE(player.Menu());
  Facade::Instance().playerData->SetCrown(3, 2);
  // A change is not backed up at once; the file appears only after the long stall that follows.
  EXPECT_FALSE(FileExists(saved));
  player.Machine().Stall(120);
  ASSERT_TRUE(player.WaitFor([&] { return FileExists(saved); }, 1));
  EXPECT_THAT(*ReadFile(saved),
              AllOf(HasSubstr("\nCrown3\t2\n"), EndsWith("\nPK_WinStreak\t0\nPK_Lose\t0\n")));

  player.Wait(0.5);
  remove_all(folder / "services");
  // With a plain file where the folder was, nothing can be created below that path, so the backup
  // must fail.
  ASSERT_TRUE(WriteFile(folder / "services", "a file in the way"));
  EventHandler::ExecuteEvent(EventConst::BtnBackupGameData);
  EXPECT_TRUE(Toasts(player, NetworkFailureText()));
}

TEST(Saving, ThePlayerIsToldOfADamagedProfileAndOfAFullDisk) {
  const TempFolder folder;
  RunApart([&] { Player(PlayerOptions::In(folder)).Store().Set("Diamond", 860); });
  ASSERT_TRUE(WriteFile(folder / "data/profile.db", "damaged"));
  Player player(PlayerOptions::In(folder));
  player.SkipFirstRun();
  ASSERT_TRUE(player.Menu());
  EXPECT_TRUE(ToastsKey(player, "profile_recovered"));
  EXPECT_EQ(Facade::Instance().playerData->Diamond(), 860);

  // By default this signal ends the process when a file would grow past the limit. Ignored, it
  // lets the write fail with an error that the game can report.
  std::signal(SIGXFSZ, SIG_IGN);
  // Only the soft limit drops to 0. The hard one stays unlimited, which allows the soft one to be
  // raised again below.
  rlimit room{0, RLIM_INFINITY};
  setrlimit(RLIMIT_FSIZE, &room);
  Facade::Instance().playerData->SetDiamond(1);
  // Kept and checked later, so that the limit is lifted first: while it holds, the test's own
  // output to a file would fail too.
  const bool told = ToastsKey(player, "profile_not_saved");
  room.rlim_cur = RLIM_INFINITY;
  setrlimit(RLIMIT_FSIZE, &room);
  EXPECT_TRUE(told);
  EXPECT_THAT(player.TakeErrors(), ElementsAre(HasSubstr("cannot be saved")));
}

TEST(Saving, TheStageTableTakesOnTheProfile) {
  Player player;
  player.SkipFirstRun();
  player.Store().Set("VIP", 1);
  player.Store().Set("StageTopDiamond3", 9999);
  player.Store().Set("CollectList", ",12,1,777,x");
  ASSERT_TRUE(player.Menu());
  const StageConfig& stages = *Facade::Instance().stageConfig;
  PlayerData& profile = *Facade::Instance().playerData;

  // VIP opens its own stages and those for diamonds or an ad, but not the festival's.
  for (const auto& [id, open] :
       {std::pair{20, true}, {6, true}, {15, false}, {43, true}, {1, false}}) {
    EXPECT_EQ(stages.Item(id)->unlocked, open) << id;
  }
  EXPECT_EQ(stages.Item(15)->unlockType, Stage::UnlockType::Buy);
  // The stored 9999 is more than the stage has to give, so it is cut down to the stage's maximum.
  EXPECT_EQ(profile.GetStageTopDiamond(3), stages.Item(3)->diamondMaxNum);
  EXPECT_EQ(profile.DIYID(), -2);

  // The empty entry, 777 and x name no stage and are left out here, while 12 and 1 keep their
  // order.
  EXPECT_THAT(stages.collectList4Init, ElementsAre(12, 1));
  EventHandler::ExecuteEvent(EventConst::ChangeCollectState, 1, false);
  EventHandler::ExecuteEvent(EventConst::ChangeCollectState, 3, true);
  // Removing 1 leaves ,12,777,x and 3 then goes in at the front. The entries that name no stage
  // stay in the saved text, though the table passed them over.
  EXPECT_EQ(profile.CollectList(), ",3,12,777,x");
}

}  // namespace
}  // namespace game
