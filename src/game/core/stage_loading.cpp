/*
 * Takes the player from the menu into a stage: it fetches the song, then the stage file, replaces
 * the scene, builds the stage and shows a start panel. The steps are coroutines that hand one
 * Request along by value. A newer load or a return to the menu can happen during a wait, so
 * Overtaken tells a stale load to stop quietly. Loads that fail or are cancelled while still
 * current leave through GiveUpLoad, which goes back to the menu.
 */
#include "game/ads/ads_manager.h"
#include "game/core/scene_names.h"
#include "game/core/shortcuts.h"
#include "game/core/ui_manager.h"
#include "game/data/ktr_resource_manager.h"
#include "game/data/stage.h"
#include "game/localization/simple_localization.h"
#include "game/modes/pk/pk_stage_panel.h"
#include "game/modes/pk/rival.h"
#include "game/services/cloud_services_setup.h"
#include "game/stage/stage_controller_input_listener.h"
#include "game/stage/stage_load_with_text.h"
#include "game/stage/stage_manager.h"
#include "game/stage_ui/load_stage_panel.h"
#include "game/stage_ui/stage_player_panel.h"
#include "game/stage_ui/start_by_time_count_panel.h"
#include "game/stage_ui/start_by_wait_player_input_panel.h"

namespace game {
namespace {

// Counted from the creation of the request, so fetching is included: if fetching and building take
// 0.5 s, the panel stays for another 1.5 s, and after 3 s there is no extra wait.
constexpr float kShortestLoadSeconds = 2;
/// How long the loading panel stays up under the toast of a failure.
constexpr float kFailureSeconds = 3;
// Travels as a failure message from CancelLoad to the waiting load, which then goes back without
// the delay that other failures get.
constexpr const char* kCancelled = "cancel";

/// What a request of the resource manager has answered. Its callbacks may outlive the task.
struct Answer {
  bool done = false;
  bool failed = false;
  // The contents of the stage file after a success, or the message after a failure.
  std::string text;
};

// If the stage scene is already active, it is emptied rather than loaded again.
void ReplaceScene() {
  if (Scenes::ActiveName() != kStageScene) {
    Log::Info("Load-》Stage");
    return Scenes::Load(kStageScene);
  }
  Log::Info("Clear Stage");
  for (const Handle<Object>& root : Scenes::Roots()) {
    // Destroying one root may take another with it, hence the check of each handle.
    if (root) root->DestroyNow();
  }
}

}  // namespace

struct StageRoad::Request {
  /// Tells this load from a later one, even of the same stage.
  int serial;
  int stageID;
  std::string trigger;
  LoadType type;
  bool diy;
  bool pk;
  float startTime = Time::Now();
  std::string song;
  std::string stageFile;
};

void StageRoad::Menu2StageScene(int stageID, const std::string& trigger, LoadType type,
                                GameMode gameMode, bool diy, bool pk) {
  Facade& facade = Game();
  facade.StopMenuSceneBGM();
  AdsManager::Instance().ResetAD();
  loadingStageID = stageID;
  // Has to be set before the load makes its first check, because Overtaken treats any state but
  // Play as an abandoned load.
  facade.gameState = Facade::GameState::Play;
  StageManager::gameMode = gameMode;
  facade.uiManager->SetupPanelOnMenuScene2StageScene(diy, stageID);
  facade.CloseHomePartcilSysytem();
  facade.ChangeBGColor(stageID);
  // Raising the counter makes every earlier load stale, and it stops at its next check.
  facade.StartTask(LoadStageScene({++loadsBegun_, stageID, trigger, type, diy, pk}));
}

// The request is taken by value because the coroutine goes on after the caller's temporary is
// gone.
Task StageRoad::LoadStageScene(Request request) {
  Facade& facade = Game();
  StageManager::pkMode = request.pk;
  facade.CameraHideStageLayer();
  stageSceneLoaded = false;

  const Stage* stage = facade.GetStageByID(request.stageID);
  if (!stage) {
    RefundHeart();
    // The caller goes on to arrange its own panels, and the way back has to come after that.
    co_await NextFrame();
    co_return co_await GiveUpLoad(request, 0);
  }
  // The name is also the handle for cancelling: CancelLoad empties it, and FetchStageFile notices
  // that it no longer matches.
  request.song = currentLoadStage = request.diy ? stage->path : stage->clipName;
  request.stageFile = stage->diyStageFileName;

  if (!co_await FetchSong(request)) co_return;
  const auto text = co_await FetchStageFile(request);
  if (text) co_await BuildAndShow(request, *text);
}

// True once the song is ready. False means that this load was overtaken or has already been given
// up, so the caller just returns.
Async<bool> StageRoad::FetchSong(Request request) {
  Facade& facade = Game();
  if (facade.resourceManager->GetClip(request.song, request.diy)) co_return true;
  if (!KTRResourceManager::HasLocalClipAsset(request.song)) {
    facade.uiManager->loadStagePanel->ShowTips();
  }

  const auto answer = std::make_shared<Answer>();
  facade.resourceManager->LoadClipResAsyn(
      request.song,
      [&facade](float done) {
        facade.uiManager->UpdateLoadStagePanel(static_cast<int>(done * 100));
      },
      [answer] { answer->done = true; },
      [answer](const std::string& message) { *answer = {true, true, message}; },
      LoadActionMode::StageLoad, request.trigger, request.diy);
  co_await WaitUntil([&] { return answer->done || Overtaken(request); });
  // Tested before the answer is used: a stale load must neither refund the heart nor send the
  // player back, since both would hit the load that came after it.
  if (Overtaken(request)) co_return false;
  if (!answer->failed) co_return true;

  RefundHeart();
  co_await GiveUpLoad(request, answer->text == kCancelled ? 0 : kFailureSeconds);
  co_return false;
}

// Gives nothing when the load was overtaken or given up; as with the song, the way back has then
// been dealt with here.
Async<std::optional<std::string>> StageRoad::FetchStageFile(Request request) {
  Facade& facade = Game();
  const auto answer = std::make_shared<Answer>();
  facade.resourceManager->LoadStageLoadFileAsyn(
      request.stageFile, [answer](const std::string& text) { *answer = {true, false, text}; },
      [answer](const std::string& message) { *answer = {true, true, message}; }, request.diy);
  // Quit stays on screen while the file is fetched, so it has to work here too.
  const auto quit = [&] { return currentLoadStage != request.song; };
  co_await WaitUntil([&] { return answer->done || quit() || Overtaken(request); });
  if (Overtaken(request)) co_return std::nullopt;
  if (answer->done && !answer->failed) co_return answer->text;

  // With overtaken loads gone, a missing answer can only mean that the player quit, so the heart
  // goes back. That case and the cancel message both skip the toast and the delay.
  if (!answer->done) RefundHeart();
  const bool cancelled = !answer->done || answer->text == kCancelled;
  if (!cancelled) facade.ShowMessagePanel(answer->text, false, true, 5);
  co_await GiveUpLoad(request, cancelled ? 0 : kFailureSeconds);
  co_return std::nullopt;
}

Task StageRoad::BuildAndShow(Request request, std::string text) {
  Facade& facade = Game();
  UIManager& ui = *facade.uiManager;
  stageSceneLoaded = true;
  // From here on a change of `currentLoadStage` goes unnoticed, so the back button is taken away.
  ui.HideLoadStageBackButton();
  NowStageID = request.stageID;
  ui.startByWaitPlayerInputPanel->StartPrepare();

  ReplaceScene();
  // Holds at once if the stage scene was only emptied; coming from the menu, it waits for the
  // switch, so that building does not start while the menu is active.
  co_await WaitUntil([] { return Scenes::ActiveName() != kMenuScene; });

  const AudioClipRef song = facade.GetClipByStageID(request.stageID, request.diy);
  Log::Info("StageLoadWithTextLoad ");
  const auto build = song ? StageLoadWithText::Load(request.stageFile, std::move(text),
                                                    request.type, song, request.stageID, request.pk)
                          : nullptr;
  co_await WaitUntil([&] {
    return Overtaken(request) ||
           ((!build || build->isDone) && Time::Now() - request.startTime >= kShortestLoadSeconds);
  });
  if (Overtaken(request)) co_return;
  // Without a song there is no build, yet the load passes through the same wait and the same
  // failure path. An empty error means success.
  const std::string error = build ? build->error : "the song has no sound";
  Log::Info("StageLoadWithTextLoad Finish :  {}  ->", error);
  if (!error.empty()) {
    facade.ShowMessagePanel(SimpleLocalization::GetTextFixArabic("stage_load_failed"), false, true,
                            kFailureSeconds);
    ui.HideLoadStageBackButton();
    co_return co_await GiveUpLoad(request, kFailureSeconds);
  }

  ui.stageUpdateCanvasPanel->SetActive(true);
  facade.ChangeBGColor(request.stageID);
  if (request.pk) {
    ui.startByTimeCountPanel->Owner().SetActive(true);
    ui.startByTimeCountPanel->StartTimeCount();
  } else {
    ui.startByWaitPlayerInputPanel->Show(request.type);
  }
  OnGameSceneLoadFinish();
}

Task StageRoad::GiveUpLoad(Request request, float afterSeconds) {
  if (afterSeconds > 0) co_await WaitSeconds(afterSeconds);
  // Looked at after the wait, because in those seconds the player may have gone to the menu or
  // begun another load, which Stage2MenuScene would break off.
  if (Overtaken(request)) co_return;
  Stage2MenuScene();
  Panels().HideLoadStagePanel();
}

// If loads 4 and 5 were begun for the same stage, the request with serial 4 no longer equals the
// counter and is stale.
bool StageRoad::Overtaken(const Request& request) const {
  return request.serial != loadsBegun_ || Game().gameState != Facade::GameState::Play;
}

// Reaches the load in either phase: while the song is fetched, the failed action answers it; while
// the stage file is fetched, the emptied name does. A second call finds no name and returns.
void StageRoad::CancelLoad() {
  if (currentLoadStage.empty()) return;
  const std::string song = std::exchange(currentLoadStage, "");
  KTRResourceManager& resources = *Game().resourceManager;
  resources.CallLoadFailedAction(song, kCancelled);
  resources.RemoveLoadAction(song, LoadActionMode::StageLoad);
}

void StageRoad::OnGameSceneLoadFinish() {
  Facade& facade = Game();
  UIManager& ui = *facade.uiManager;
  facade.menuSceneLoaded = false;
  facade.StopMenuSceneBGM();
  facade.CloseHomePartcilSysytem();
  ui.HideLoadStagePanel();

  const bool pk = StageManager::pkMode;
  ui.stagePlayerPanel->scoreText->Owner().SetActive(!pk);
  ui.pkStagePlayerPanel->Owner().SetActive(pk);
  ui.stagePlayerListenerPanel->pauseButton->SetActive(!pk);
  if (pk) {
    ui.pkStagePlayerPanel->UpdateScore(1, 0);
    StageManager::rival = Object::Create("Rival").Add<Rival>();
  }

  // Sent once the panels are set and, in pk mode, the rival exists, so listeners can rely on both.
  onStageSceneLoaded();
  facade.CameraShowAllLayer();
  facade.DisableCloudServicesObject();
  CloudServicesSetup::Instance()->mIsInGame = true;
}

}  // namespace game
