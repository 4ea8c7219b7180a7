// KTRResourceManager: the tables that start-up waits for.

#include "game/core/shortcuts.h"
#include "game/data/downloads/config_table.h"
#include "game/data/ktr_resource_manager.h"
#include "game/data/player_data.h"
#include "game/data/stage_config.h"
#include "game/data/stage_table.h"
#include "game/economy/wheel/lottery_config.h"
#include "game/localization/simple_localization.h"
#include "game/services/cloud_services_setup.h"
#include "game/services/push_config.h"
#include "platform/services.h"

namespace game {
namespace {

using Type = EventNames::PushEventType;

constexpr const char* stageConfigFileName = "stage_config_android_200116.txt";
constexpr const char* kTestStageConfigFileName = "stage_config_test.txt";
constexpr const char* pushconfigFileName = "push_config_191211.txt";
// The longest wait for the cloud services at start-up. When it runs out, the tables are started
// all the same.
constexpr float kCloudStartSeconds = 60;

// A table without rows counts as a failure, so a text that parses to nothing does not pass the
// check. The language set at the time of the call is used.
Result<StageTable> ParseStages(const std::string& text) {
  Result<StageTable> table =
      ParseStageTable(text, LanguageName(SimpleLocalization::Instance().Language()));
  if (table && table->rows.empty()) return Failure{"the stage table has no stages"};
  return table;
}

// Builds a PushConfig only to look for sections, then drops it; TaskGetPushConfig builds the one
// that is kept.
Result<> CheckReminderTexts(const std::string& text) {
  if (PushConfig(text).languagandpush.empty()) return Failure{"the table has no sections"};
  return {};
}

// Fits parsers with different result types to one kind of check. The parsed value is dropped and
// only the reason of a failure is kept, so a text in use is parsed again.
template <auto Parse>
Result<> Parses(const std::string& text) {
  const auto parsed = Parse(text);
  return parsed ? Result<>() : Failure{parsed.Reason()};
}

}  // namespace

Task KTRResourceManager::TaskGetStorageReference() {
  ++loadCount;
  co_await NextFrame();
  // The deadline is worked out once, when the wait is made: a start at 5 seconds gives up after
  // 65. A failed set-up ends the wait at once.
  co_await WaitUntil([deadline = Time::Now() + kCloudStartSeconds] {
    return CloudServicesSetup::init || CloudServicesSetup::failed || Time::Now() > deadline;
  });
  // Must come before the four tasks start, as LoadTable hands this pointer to each table's load.
  // It may be null.
  storageReference = CloudServicesSetup::storage;
  StartTask(TaskGetStageConfig());
  StartTask(TaskGetPushConfig());
  StartTask(TaskGetLotteryConfig());
  StartTask(TaskGetLotteryDayCycleConfig());
  // Lowered only after all four tasks are started, so this task's share of the count covers the
  // hand-over to them.
  --loadCount;
}

// Runs the steps that the four tables share, and gives true only after `use` has been called. The
// table is held by value for the length of the load.
Async<bool> KTRResourceManager::LoadTable(ConfigTable table, TextCallback use) {
  ++loadCount;
  const std::optional<std::string> text = co_await table.Load(*this, storageReference);
  if (!text) {
    // The count stays up, so that the set-up does not go on without the table.
    Log::Error("The game cannot start without {}", table.fileName);
    Loop::Quit(1);
    co_return false;
  }
  Guarded([&] { use(*text); });
  // Comes after `use`, so the count does not fall before the new table has been handed over.
  --loadCount;
  co_return true;
}

Task KTRResourceManager::TaskGetStageConfig() {
  const bool testMode = playerData->TestMode() == 1;
  const ConfigTable table{.fileName = testMode ? kTestStageConfigFileName : stageConfigFileName,
                          .check = Parses<ParseStages>,
                          .reports = {.outcome = Type::StageConfig,
                                      .failure = Type::StageConfigFailed,
                                      .timeOut = Type::StageConfigTimeOut,
                                      .timeOutText = "1"},
                          .testMode = testMode,
                          .standIn = testMode ? stageConfigFileName : ""};
  const bool loaded = co_await LoadTable(table, [this](const std::string& text) {
    // Dereferenced without a test, so the text must be one that ParseStages accepts, which is what
    // `check` is for. The manager and the game share the one StageConfig.
    stageConifg = std::make_shared<StageConfig>(*ParseStages(text), *playerData);
    Game().SetStageConfig(stageConifg);
  });
  // Has to follow the stage table, because the leaderboard event carries the StageConfig.
  if (loaded) co_await DownloadLeaderboardConfig();
}

Task KTRResourceManager::TaskGetPushConfig() {
  const ConfigTable table{.fileName = pushconfigFileName,
                          .check = CheckReminderTexts,
                          .testMode = playerData->TestMode() == 1};
  co_await LoadTable(table, [](const std::string& text) {
    Game().Setpushconfig(std::make_shared<PushConfig>(text));
  });
}

Task KTRResourceManager::TaskGetLotteryConfig() {
  // Failures and time-outs share one event type here; the time-out text tells them apart.
  const ConfigTable table{.fileName = std::string(LotteryConfig::kFileName),
                          .check = Parses<LotteryConfig::Parse>,
                          .reports = {.outcome = Type::lottery_config,
                                      .failure = Type::lottert_config_failed,
                                      .timeOut = Type::lottert_config_failed,
                                      .timeOutText = "超时"}};
  co_await LoadTable(
      table, [](const std::string& text) { Game().SetLotteryConfig(*LotteryConfig::Parse(text)); });
}

Task KTRResourceManager::TaskGetLotteryDayCycleConfig() {
  const ConfigTable table{.fileName = std::string(LotteryCycleConfig::kFileName),
                          .check = Parses<LotteryCycleConfig::Parse>,
                          .reports = {.outcome = Type::lottery_day_config,
                                      .outcomeOfFailures = false,
                                      .failure = Type::lottery_day_config_faild,
                                      .lateNoAddressText = "超时 无法拉取到下载地址"}};
  co_await LoadTable(table, [](const std::string& text) {
    // Relies on the text passing the same parser that `check` names, since the result is not
    // tested again.
    Game().SetLotteryCycleConfig(*LotteryCycleConfig::Parse(text));
  });
}

// Leaves loadCount alone, so start-up does not wait for it. If the list cannot be fetched, no
// event is sent and the game goes on without it.
Task KTRResourceManager::DownloadLeaderboardConfig() {
  co_await NextFrame();
  if (!CloudReachable() || !stageConifg) co_return;
  const auto list = storageReference->Bytes("Resources/leaderboard_config.txt", maxAllowedSize);
  co_await list.Wait();
  if (list.Outcome()) {
    EventHandler::ExecuteEvent(EventConst::UpdateRankID, *list.Outcome(), *stageConifg);
  }
}

}  // namespace game
