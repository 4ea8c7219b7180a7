#pragma once

#include "game/prelude.h"

#include "game/data/cloud_save/leaderboard_ids.h"

namespace game {

class StageConfig;

/// The link to the game services: sign-in, a queue of cloud saves and loads that runs in the menu,
/// and the leaderboards. Requests reach it over the event bus.
class KTRGameCenter final : public Component {
 public:
  enum class ConnectState { None, Connecting, Login };
  enum class DataHandleTaskState { Runing, Success, Fail, None };
  enum class DataHandleTaskType { Load, Save };
  using Completion = std::function<void(bool success)>;

  struct DataHandleTask {
    DataHandleTaskType type = DataHandleTaskType::Load;
    Completion finish;
    float startTime = 0;
    /// What a save writes, and whether it may do so only once the cloud copy has been merged.
    std::string text;
    bool waitSync = false;
  };

  static constexpr float kSecondsBetweenSaves = 120;
  static constexpr float kSecondsForAJob = 10;

  static void Log(std::string_view text);

  void Init();
  /// Merges a text that was read back.
  void HandleGotSaveData(const std::string& text);

  std::deque<DataHandleTask> dataHandleTaskList;
  ConnectState connectState = ConnectState::None;
  DataHandleTaskState nowDataHandleTaskState = DataHandleTaskState::None;
  LeaderboardIds stageBoard;
  std::string saveFileName = "default";
  /// The cloud copy has been read and merged in this run, so a save loses nothing.
  bool sync = false;
  std::string saveLog;
  /// Read back, and waiting for the menu.
  std::string gotSaveData;
  float saveTime = kSecondsBetweenSaves;

 private:
  void OnCreate() override;
  void OnStart() override { Init(); }
  void Update() override;

  void Login();
  Task TaskLogin();
  void LoginCallback(bool success);
  Task TaskCreateShortCut();
  /// Starts a sign-in when there is neither a user nor an attempt under way.
  bool SignedIn();

  void RunDataHandleTask();
  Task TaskRunJob(DataHandleTask job);
  void FinishJob();
  Async<bool> SaveFile(std::string text, bool waitSync);
  Async<bool> LoadFile();
  void Report(std::string state);

  void RegisterLeaderboardEvents();
  void LoadLeaderboardID(const std::string& xml, StageConfig& stages);
  const std::string* FindBoard(const std::string& stageName, bool logMissing) const;
  void PostStageScore2Leaderboard(int stageID, const std::string& stageName, int score);
  void TryShowLeaderboardUI();
  void TryShowStageLeaderboardUI(int stageID, const std::string& stageName);
  void LoadCrownRank() { LogTopScores("crown"); }
  void LoadSnowRank() { LogTopScores("snowflakes"); }
  void LogTopScores(const std::string& name);

  /// The running job. Stopping it is how a late result comes to be ignored.
  TaskHandle nowTask;
};

}  // namespace game
