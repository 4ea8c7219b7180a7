/*
 * Signs the player in to the game services and runs cloud saves and loads one at a time from a
 * queue. Events and the timer only add jobs; Update starts the front one, watches its time and
 * finishes it. `sync` guards the cloud copy: it is false from the start of a load until the loaded
 * data has been merged, and automatic saves wait for it. All of this moves only while the game is
 * in the menu.
 */
#include "game/data/cloud_save/ktr_game_center.h"

#include "game/core/shortcuts.h"
#include "game/data/cloud_save/game_center_state_listener.h"
#include "game/data/player_data.h"
#include "platform/services.h"

namespace game {
namespace {

using platform::Services;
using State = KTRGameCenter::DataHandleTaskState;

template <class T>
std::string StatusName(const Result<T>& result) {
  return result ? "Success" : result.Reason();
}

}  // namespace

void KTRGameCenter::Log(std::string_view text) { engine::Log::Info("[KTRGameCenter] {}", text); }

void KTRGameCenter::OnCreate() {
  Owner().KeepAcrossScenes();
  EventHandler::RegisterEvent(EventConst::UpdateRankID, *this, &KTRGameCenter::LoadLeaderboardID);
}

void KTRGameCenter::Init() {
  Login();
  RegisterLeaderboardEvents();
  EventHandler::RegisterEvent(
      EventConst::SaveGame, *this,
      [this](const std::string& text, bool waitSync, Completion finish) {
        // The start time of 0 is filled in when the job reaches the front, so time spent in the
        // queue does not count against it.
        dataHandleTaskList.push_back(
            {DataHandleTaskType::Save, std::move(finish), 0, text, waitSync});
      });
  EventHandler::RegisterEvent(EventConst::LoadSave, *this, [this](Completion finish) {
    dataHandleTaskList.push_back({DataHandleTaskType::Load, std::move(finish)});
  });
  EventHandler::RegisterEvent(
      EventConst::PostData2GameCenterListener, *this,
      [this](GameCenterStateListener& listener) { listener.OnSaveLogUpdate(saveLog); });
}

void KTRGameCenter::Login() {
  // Leaves connectState as it was, so SignedIn can try again once there is a network.
  if (!Services::Current().network->Online()) return Log("Login NotReachable");
  Log("Login");
  // Set before the task starts, so that SignedIn does not begin a second login meanwhile.
  connectState = ConnectState::Connecting;
  StartTask(TaskLogin());
}

Task KTRGameCenter::TaskLogin() {
  const auto signIn = Services::Current().gameServices->Authenticate(Profile().PlayerName());
  co_await signIn.Wait();
  if (!signIn.Outcome()) engine::Log::Warning("No game services: {}", signIn.Outcome().Reason());
  LoginCallback(static_cast<bool>(signIn.Outcome()));
}

void KTRGameCenter::LoginCallback(bool success) {
  Log(success ? "login success:True" : "login success:False");
  connectState = success ? ConnectState::Login : ConnectState::None;
  // Nobody waits for this load, so it has no callback.
  if (success) dataHandleTaskList.push_back({DataHandleTaskType::Load});
  // Runs after a failed login too.
  StartTask(TaskCreateShortCut());
}

Task KTRGameCenter::TaskCreateShortCut() {
  co_await NextFrame();
  co_await WaitUntil([] { return Game().inited && InMenu(); });
  Game().CreateShortCut();
  Log("TaskCreateShortCut Finished");
}

// Starts a login if there is none but does not wait for it. The job that asked fails unless the
// login ends at once, and a later job can find it done.
bool KTRGameCenter::SignedIn() {
  if (connectState == ConnectState::None) Login();
  return connectState == ConnectState::Login;
}

void KTRGameCenter::Update() {
  if (!InMenu()) return;
  Facade& facade = Game();
  // The exchange empties gotSaveData first, so the same data is not merged twice.
  if (facade.inited && !gotSaveData.empty()) HandleGotSaveData(std::exchange(gotSaveData, {}));

  if (nowDataHandleTaskState == State::None) {
    if (!dataHandleTaskList.empty()) RunDataHandleTask();
  } else if (nowDataHandleTaskState != State::Runing) {
    FinishJob();
  } else if (Time::Now() - dataHandleTaskList.front().startTime > kSecondsForAJob) {
    // The task is stopped first, so it cannot write a result of its own later. The next Update
    // sees Fail and finishes the job as usual.
    nowTask.Stop();
    nowDataHandleTaskState = State::Fail;
  }

  // Only an idle queue gets an automatic save. The next Update starts it, which ends the idle
  // state, so no second one piles up.
  if (nowDataHandleTaskState == State::None && Time::Now() > saveTime && sync) {
    dataHandleTaskList.push_back({.type = DataHandleTaskType::Save,
                                  .text = facade.playerData->GenerateUpload(),
                                  .waitSync = true});
  }
}

void KTRGameCenter::RunDataHandleTask() {
  DataHandleTask& job = dataHandleTaskList.front();
  Log(job.type == DataHandleTaskType::Save ? "StartTask:Save" : "StartTask:Load");
  job.startTime = Time::Now();
  // Must come before StartTask: a job that ends at once writes its result there, and setting
  // Runing afterwards would erase it.
  nowDataHandleTaskState = State::Runing;
  nowTask = StartTask(TaskRunJob(job));
}

// Takes the job by value, so the coroutine does not depend on the queue's front entry while it is
// suspended.
Task KTRGameCenter::TaskRunJob(DataHandleTask job) {
  bool success = false;
  if (Services::Current().network->Online() && SignedIn()) {
    success = co_await (job.type == DataHandleTaskType::Save ? SaveFile(job.text, job.waitSync)
                                                             : LoadFile());
  }
  nowDataHandleTaskState = success ? State::Success : State::Fail;
}

void KTRGameCenter::FinishJob() {
  const bool success = nowDataHandleTaskState == State::Success;
  Log(fmt::format("TaskFinish nowDataHandleTaskState：{}", success ? "Success" : "Fail"));
  const Completion finish = std::move(dataHandleTaskList.front().finish);
  // The job is still at the front and the state is not None yet, so a job queued by the callback
  // just joins the end and is started below.
  if (finish) Guarded([&] { finish(success); });
  dataHandleTaskList.pop_front();
  nowDataHandleTaskState = State::None;
  if (!dataHandleTaskList.empty()) RunDataHandleTask();
  // Counted from the end of any job, failed or not, so a failed automatic save waits the full
  // interval too.
  saveTime = Time::Now() + kSecondsBetweenSaves;
}

Async<bool> KTRGameCenter::SaveFile(std::string text, bool waitSync) {
  // Refused before the cloud is touched: a commit now could replace a save that has not been
  // merged.
  if (waitSync && !sync) co_return false;
  platform::GameServices& services = *Services::Current().gameServices;
  Report("OpenSaveFile");
  const auto opened = services.OpenSavedGame(saveFileName);
  co_await opened.Wait();
  Report("OpenSaveFileCallback : " + StatusName(opened.Outcome()));
  if (!opened.Outcome()) co_return false;
  // With no text the saved game is opened but nothing is committed, and that counts as success.
  if (text.empty()) {
    Report("SaveFileFinish");
    co_return true;
  }

  Report("CallSaveFile");
  // Read once, so that the time text and the span since InstallTime agree.
  const DateTime now = DateTime::Now();
  const auto committed = services.CommitSavedGame(
      saveFileName, {std::move(text), now.ToString(), now - Game().InstallTime});
  co_await committed.Wait();
  Report("SaveFileCallback:" + StatusName(committed.Outcome()));
  co_return static_cast<bool>(committed.Outcome());
}

Async<bool> KTRGameCenter::LoadFile() {
  // If opening fails this stays false, and automatic saves stay off until some later load
  // succeeds.
  sync = false;
  Report("LoadFile :" + saveFileName);
  const auto opened = Services::Current().gameServices->OpenSavedGame(saveFileName);
  co_await opened.Wait();
  Report("LoadFileCallback :" + StatusName(opened.Outcome()));
  if (!opened.Outcome()) co_return false;

  Report("OnReadFileFinishCallback:Success");
  // Only stored here. Non-empty data keeps `sync` false until Update passes it to
  // HandleGotSaveData, although the job itself already counts as a success.
  gotSaveData = std::move(opened.Outcome()->bytes);
  // A new player has nothing to merge, and is saved from here on like anyone else.
  sync = gotSaveData.empty();
  co_return true;
}

void KTRGameCenter::HandleGotSaveData(const std::string& text) {
  if (Facade::LogEnabled()) {
    for (const std::string& line : Split(text, "\n")) Log("OnSavedGameDataReadSuccess:" + line);
  }
  // The listeners merge the data before `sync` turns true below, so an automatic save cannot go
  // out with unmerged data.
  EventHandler::ExecuteEvent(EventConst::OnSaveLoaded, SplitSaveText(text));
  Report("LoadSaveDataFinish");
  sync = true;
}

void KTRGameCenter::Report(std::string state) {
  // Kept as well as sent, so that an overlay created later can still be given the latest state.
  saveLog = std::move(state);
  Log(saveLog);
  EventHandler::ExecuteEvent(EventConst::OnSaveLogUpdate, saveLog);
}

}  // namespace game
