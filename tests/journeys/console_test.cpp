/*
 * Types commands into the console of a running game and watches what they change. A command goes
 * in through Run, and its effect is told by a Check, a function that can be asked repeatedly while
 * the game goes on. The fixture's helpers build such checks for shown text, stored values, log
 * lines, sent events and pending notifications. The largest test pairs commands with checks in a
 * table and runs them in order in one game, so later rows meet what earlier ones left behind.
 */
#include <gmock/gmock.h>

#include "game/data/ktr_resource_manager.h"
#include "game/data/stage_config.h"
#include "game/economy/context.h"
#include "game/localization/localization_overrides.h"
#include "game/localization/simple_localization.h"
#include "game/stage/line/beat_point.h"
#include "game/stage/line/break_line_stage_controller.h"
#include "game/stage/line/line_stage_generate.h"
#include "game/tools/console/commands.h"
#include "game/tools/gm_controller.h"
#include "platform/notifications/desktop_notifications.h"
#include "platform/services.h"
#include "support/shortcuts.h"
#include "support/stage_run.h"

namespace {

using namespace game;
using namespace support;
using Check = std::function<bool()>;

class Console : public StageRun {
 protected:
  void SetUp() override {
    Start();
    ASSERT_TRUE(player->ClosePopUps());
  }

  static bool Open() { return GMController::gmcinstance->inputGO->ActiveSelf(); }
  void Run(const std::string& command) { ASSERT_TRUE(RunConsoleCommand(*player, command)); }

  // Captures the words by value, since the check is called long after this function has returned.
  static Check Shows(std::string words) {
    return [words] { return Player::ShowsText(words); };
  }
  static Check Showing(std::string name) {
    return [name] { return Player::Shown(name) != nullptr; };
  }
  // A missing key reads as T(), so the expected value must differ from 0 or the empty string, or
  // the check would hold before the command ran.
  template <class T>
  Check Stored(std::string key, T value) const {
    return [=, this] { return player->Store().Get<T>(key, T()) == value; };
  }
  // Searches everything logged since the fixture was built, not just the last command's lines.
  // Lines are joined with line breaks, so "iosp\n2026-03-02" spans two of them and is not met by
  // the output of "iospp".
  Check Logged(std::string words) {
    return [=, this] {
      const std::scoped_lock lock(mutex_);
      return log_.find(words) != std::string::npos;
    };
  }
  Check Sent(std::string event) {
    return
        [=, this] { return std::ranges::count(player->TakeEvents(), event, &SentEvent::name) > 0; };
  }
  static Check Scheduled(int id, std::string title) {
    return [=] {
      const auto& pending = dynamic_cast<platform::DesktopNotifications&>(
                                *platform::Services::Current().notifications)
                                .AllPending();
      return pending.contains(id) && pending.at(id).notification.title == title;
    };
  }
  // Listens from the moment the check is built, so it must be built before the command runs.
  // Handler and check share the flag, which keeps it alive for both; asking clears it, so one
  // event satisfies one call.
  template <class... Args>
  Check Raised(Event<Args...> event) {
    const auto raised = std::make_shared<bool>(false);
    EventHandler::RegisterEvent(event, *player, [raised](Args...) { *raised = true; });
    return [raised] { return std::exchange(*raised, false); };
  }

 private:
  std::mutex mutex_;
  std::string log_;
  // Declared last, so that the mutex and the text it writes to exist before the first line can
  // arrive and outlive the subscription.
  Log::Subscription subscription_ = Log::Subscribe([this](Log::Level, std::string_view line) {
    const std::scoped_lock lock(mutex_);
    log_ += fmt::format("{}\n", line);
  });
};

TEST_F(Console, OpensAtTheTenthQuickTapAndTakesTypedCommands) {
  Game().ShowSettingPanel();
  player->Wait(0.5);
  const auto tap = [&](int times) {
    for (int i = 0; i < times; ++i) ASSERT_TRUE(player->Press("GM"));
  };
  // Eighteen taps split by a pause of 0.6 do not open the console, as the pause starts the count
  // afresh. One more tap is then the tenth of the second run.
  tap(9);
  player->Wait(0.6);
  tap(9);
  EXPECT_FALSE(Open());
  tap(1);
  ASSERT_TRUE(Open());

  player->Tap({540, 200});
  const int diamonds = Profile().Diamond();
  // Without its argument the command leaves the console open, and "@50" then completes it to
  // "zs@50".
  player->Type("zs");
  EXPECT_TRUE(Open());
  player->Type("@50");
  EXPECT_FALSE(Open());
  EXPECT_EQ(Profile().Diamond(), diamonds + 50);
}

TEST_F(Console, EveryCommandHasItsEffect) {
  // Keeps a reference, so the check reads the value as it is after the command. Whatever is passed
  // in has to outlive the table.
  const auto is = [](const auto& value, auto expected) -> Check {
    return [&value, expected] { return value == expected; };
  };
  // Presses the button as part of the check, so each call that finds the wrong language presses it
  // again on the next try. The short wait gives the button time to appear.
  const auto speaksAfter = [this](Check press, SystemLanguage language) -> Check {
    return [=, this] {
      player->Wait(0.1);
      return press() && SimpleLocalization::Instance().Language() == language;
    };
  };
  const auto pressDrawnButton = [this] { return player->Tap({900, 150}), true; };
  const auto pressCanvasButton = [this] { return bool(player->Press("pfb_GMCanvas/Language")); };
  const int diamonds = Profile().Diamond(), hearts = Profile().Energy();
  const int songs = static_cast<int>(Game().stageConfig->stageList.size());
  // The search result is dereferenced at once, so the stage list must hold a locked stage of the
  // crown kind.
  const Stage& locked =
      **std::ranges::find_if(Game().stageConfig->stageList, [](const auto& stage) {
        return stage->unlockType == Stage::UnlockType::Crown && !stage->unlocked;
      });
  Profile().SetEndless(0);
  // Gives "qxvip" something to take away.
  Profile().SetVIP(1);
  ASSERT_TRUE(Game().IsVIP());

  // The order of rows matters. The diamond and heart counts were read before the first command, so
  // "zs@-50" has to precede the row that fills the purse to its cap of 999,999,999. Likewise
  // "dyy@0" removes the language button before "dyy@1" brings it back, and "blockRaycast" comes
  // after the row that presses it.
  const std::pair<std::string, Check> table[] = {
      {"zs@-50", is(Profile().Diamond(), diamonds - 50)},
      {"zs@2147483647", is(Profile().Diamond(), 999'999'999)},
      {"fhb@3", is(Profile().Resurrection(), 12)},
      {"x@20", is(Profile().Energy(), hearts + 20)},
      {"qxvip", [] { return !Game().IsVIP(); }},
      {"sxh@7", Stored("SnowFlower", 7)},
      {fmt::format("sjmb@{}", locked.unlockCrownNum), is(locked.unlocked, true)},
      {"hg@1@2", [] { return Game().GetCrown(1) == 2 && Game().GetProgress(1) == 100; }},
      {"gqmp@2@4", [] { return Game().GetCrown(2) == 3 && Game().GetDiamond(4) > 0; }},
      {"qrjl", Stored("SignInCount", 7)},
      {"diy", Stored("DIYGM", 1)},
      {"endless@5", Stored("Endless", 5)},
      {"newjs@abc", Stored<std::string>("new_lockstage", "abc")},
      {"kghd@0", [] { return Profile().Fest_Open() + Profile().FestTriple_Open() == "00"; }},
      {"ADSDK@4", Stored("TADSDKConfig", 4)},
      {"testmode@2", Shows("TEST MODE")},
      {"wd", is(GMController::stageAutoMode, true)},
      {"lineSoundEffect", is(BreakLineStageController::playSoundEffect, true)},
      {"lineOffset@0.25", is(LineStageGenerate::s_lineOffset, 0.25f)},
      {"dv@3", is(BeatPoint::delay4Vibration, 3)},
      {"thai@1.5", is(LocalizationOverrideExpandFontThaiScale::thaiScale, 1.5f)},
      {"fps", [] { return Object::FindActive("ShowFPS") != nullptr; }},
      {"saveData", Shows("sd 执行成功")},
      {"LoadData", Shows("GM命令读档执行")},
      {"sd", Shows("sd 执行成功")},
      {"ld", Shows("GM命令读档执行")},
      {"cdlog", Showing("pfb_GameCenterStateListener")},
      {"hqhgphb", Raised(EventConst::LoadCrownRank)},
      {"xhlphb", Raised(EventConst::LoadSnowRank)},
      {"xhfphb", Raised(EventConst::PostSnow2Rank)},
      {"testStageLoad", Logged("stage_14 is sound")},
      {"checkstagebuild", Logged("[checkstagebuild] : finish")},
      {"loadclip", [&] { return std::ssize(KTRResourceManager::preLoadStageList) > songs / 2; }},
      {"gqqx", Shows(fmt::format("成功{}首,   失败0首", songs))},
      {"mx", Scheduled(123, "Energy fully recovered!")},
      {"30z", Scheduled(456, "Exclusive login reward for you")},
      {"yl", Scheduled(234, "asd")},
      {"jl", Scheduled(345, "lucky_day")},
      {"nsd", Sent("no_sound_detected")},
      {"iosp", Logged("iosp\n2026-03-02")},
      {"iospp", Logged("iospp\n2026-03-02")},
      {"pqx", [&] { return player->TakeErrors() == std::vector<std::string>{"false"}; }},
      {"pushlog@1", Facade::PushEventLogEnabled},
      {"log@1", Facade::LogEnabled},
      {"testlogError", [&] { return player->TakeErrors() == std::vector<std::string>{"Test"}; }},
      {"bc", Shows("ERROR")},
      {"ins", [&] { return player->TakeErrors().size() == 1; }},
      {"qhyy", speaksAfter(pressDrawnButton, SystemLanguage::German)},
      {"dyy@0", [] { return !Player::FindControl("pfb_GMCanvas/Language"); }},
      {"dyy@1", speaksAfter(pressCanvasButton, SystemLanguage::Spanish)},
      {"rate", Showing("pfb_PraisePanel")},
      {"yhhg", Showing("pfb_OldUserComeBackPanel")},
      {"zp@1", Showing("pfb_GetGift Panel")},
      {"loadingtips", Showing("pfb_LoadStagePanel")},
      {"blockRaycast", [] { return !Player::FindControl("pfb_GMCanvas/Language"); }},
  };
  std::set<std::string> covered;
  for (const auto& [command, check] : table) {
    Run(command);
    EXPECT_TRUE(player->WaitFor(check, 60)) << command;
    covered.insert(Split(command, "@")[0]);
  }
  // Compares names without their arguments, so a command added to the console fails here until it
  // has a row. The set folds repeated names such as "zs" and "dyy" into one.
  EXPECT_THAT(CommandNames(), testing::UnorderedElementsAreArray(covered));
}

TEST_F(Console, AMissingOrBadArgumentChangesNothing) {
  // Puts what the commands could alter into one string. The number of controls is part of it, so a
  // panel that opens by mistake shows up too.
  const auto state = [] {
    return fmt::format(
        "{} {} {} {} {} {}", Profile().GenerateUpload(),
        fmt::join(std::array{Profile().Diamond(), Profile().Energy(), Profile().Resurrection(),
                             Profile().SnowFlower(), Profile().Endless(), Profile().TestMode(),
                             Profile().TADSDKConfig(), BeatPoint::delay4Vibration},
                  " "),
        Profile().new_lockstage() + Profile().Fest_Open(), LineStageGenerate::s_lineOffset,
        LocalizationOverrideExpandFontThaiScale::thaiScale, Ui::Controls().size());
  };
  const std::string before = state();
  const auto expect = [&](std::string_view commands, bool staysOpen) {
    for (const std::string& command : Split(commands, " ")) {
      GMController::gmcinstance->inputGO->SetActive(true);
      Run(command);
      EXPECT_EQ(Open(), staysOpen) << command;
      // The console is closed before comparing, as it was when the first state was taken, so its
      // own controls cannot change the count.
      GMController::gmcinstance->inputGO->SetActive(false);
      EXPECT_EQ(state(), before) << command;
    }
  };
  // Whether the console stays open depends on the command as well as the mistake: "sxh@a" keeps it
  // open, while "zs@abc" in the next list closes it. Among the values are one too large for a
  // 32-bit int, 99999999999, and one that parses as a float but is no number, nan.
  expect(
      "zs fhb x sxh hg hg@1 sjmb endless newjs kghd ADSDK testmode lineOffset dv zp dyy thai log "
      "pushlog sxh@a sjmb@ ADSDK@1.5 testmode@abc dv@99999999999 thai@nan log@on pushlog@on "
      "zp@-1 zp@9999 gqmp@x gqmp@12345@1",
      true);
  expect("zs@abc fhb@ x@1e3 endless@? hg@1@x lineOffset@inf gqmp ZS@5 unknown @ ", false);
}

TEST_F(Console, AStagePlaysItselfAndEachPlayGetsAFrameRateFile) {
  Run("wd");
  Run("fps");
  Run("fps");
  // No taps are sent, so reaching the end rests on the automatic play that "wd" switched on.
  Play(StageText(1, 0.5f, 6), LoadType::Line);
  ExpectResult();
  EXPECT_EQ(Now().state, State::Finished);
  // A stage that played itself must not leave a top score.
  EXPECT_EQ(Profile().GetTopScore(kID), 0);

  int files = 0;
  for (const auto& file :
       std::filesystem::directory_iterator(platform::Services::Current().dataFolder / "Fps")) {
    // The two dots stand for any seconds, and the optional "_2" allows a second file within the
    // same one.
    EXPECT_THAT(file.path().filename(), testing::MatchesRegex("2026_03_02-10_00_..(_2)?\\.txt"));
    EXPECT_THAT(*ReadFile(file.path()), testing::MatchesRegex("(60\\.00\n){10,}"));
    ++files;
  }
  EXPECT_EQ(files, 2);
}

}  // namespace
